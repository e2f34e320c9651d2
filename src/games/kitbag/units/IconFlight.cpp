#include "games/kitbag/units/IconFlight.h"

#include "engine/render/Camera.h"
#include "games/kitbag/run/QXGameManager.h"

namespace Kitbag {

UIParticleData FlyIconFrom(const Transform& unit, UIParticleType icon, Action onLanded) {
    const Vec2 start = QXGameManager::MainCamera()->WorldToScreen(unit.Position());
    return UIParticleController::Instance()->PlayUIParticle(icon, {.amount = 1,
                                                                   .spread = 0.f,
                                                                   .spreadDuration = 0.01f,
                                                                   .scaleOverride = 0.5f,
                                                                   .screenPoint = start,
                                                                   .particleHit = std::move(onLanded)});
}

} // namespace Kitbag
