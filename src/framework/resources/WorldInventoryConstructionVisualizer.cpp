/*
 * Throws an incoming unit along an arc to a random spot around the target while it spins about a
 * random axis. The flight counts as a transfer from its first line until EndFlight, which also
 * places the unit and runs the callback, so the two calls must stay paired.
 */
#include "framework/resources/WorldInventoryConstructionVisualizer.h"

#include "engine/core/Random.h"

namespace Drune::ResourceSystem {

Routine WorldInventoryConstructionVisualizer::ResourceAnimation(Ref<Transform> object, Ref<Transform> /*from*/,
                                                                Ref<Transform> to, bool fixRotation,
                                                                Callback callback) {
    ChangeTransferCount(1);
    RandomGenerator& random = Random::Cosmetic();
    const StackingConfig& stacking = Stacking();
    const Vec3 start = object ? object->Position() : Vec3(0.f);
    const float duration = stacking.AnimDuration;
    const Vec2 spread = random.InsideUnitCircle() * maxScatterRadius;
    // The landing is fixed here, so a target that moves later does not bend the arc. Without a
    // target the unit comes down around its own start.
    const Vec3 landing = (to ? to->Position() : start) + Vec3(spread.x, 0.f, spread.y);
    Vec3 axis = random.InsideUnitSphere();
    axis = glm::length(axis) > 1e-5f ? glm::normalize(axis) : Up;
    const float spin = maxRotationSpeed * random.Range(0.8f, 1.f);
    for (float elapsed = 0.f; elapsed < duration && object; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        object->SetPosition(Lerp(start, landing, std::clamp(stacking.MoveCurve.Evaluate(t), 0.f, 1.f)) +
                            Up * (stacking.ElevationChange.Evaluate(t) * stacking.MaxElevation));
        object->Rotate(AngleAxis(Time::Delta() * spin, axis));
        co_await NextFrame();
    }
    EndFlight(object, to, fixRotation, callback);
}

} // namespace Drune::ResourceSystem
