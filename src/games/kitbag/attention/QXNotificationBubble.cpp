/*
 * Rocks a badge around the z axis in an endless sequence that is built on enabling and killed on
 * disabling.
 */
#include "games/kitbag/attention/QXNotificationBubble.h"

#include "engine/tween/Tweens.h"

namespace Kitbag {
namespace {

constexpr float SwingSeconds = 0.7f;
constexpr float RestSeconds = 0.3f;

} // namespace

void QXNotificationBubble::OnEnable() {
    const auto swingTo = [this](float degrees) {
        return LocalRotateTo(this, RotationZ(degrees), SwingSeconds).With(Ease::OutBounce);
    };
    // Killing the sequence in mid-swing leaves the badge tilted, so each showing first returns to
    // the starting angle.
    Object().SetLocalRotation(RotationZ(_initialRotation));
    _bounceSequence = Sequence(this)
                          .Append(swingTo(-2.f * _initialRotation))
                          .Wait(RestSeconds)
                          .Append(swingTo(2.f * _initialRotation))
                          .Wait(RestSeconds)
                          .Forever();
}

} // namespace Kitbag
