#include "games/kitbag/attention/SharedShine.h"

#include "engine/tween/Tweens.h"

namespace Kitbag {
namespace {

/// The band is out of sight beyond 1, which makes the pause between two sweeps.
constexpr float SweepEnd = 2.5f;
constexpr float SweepSeconds = 2.f;

} // namespace

void SharedShine::OnWake() {
    _material->EnableKeyword("SHINE_ON");
    MaterialFloatTo(*_material, "_ShineLocation", SweepEnd, SweepSeconds).From(0.f).With(Ease::Linear).Forever();
}

} // namespace Kitbag
