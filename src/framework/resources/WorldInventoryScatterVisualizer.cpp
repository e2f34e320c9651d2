/*
 * Throws incoming units onto walkable ground near the target, lets them hover and turn, then draws
 * them in. ResourceAnimation only decides: it hands back either the scatter routine or the hidden
 * view's plain flight, when a transform is missing, the source is on another layer or no ground is
 * found. Scatter does its own transfer counting and does not use EndFlight, so its last steps must
 * stand in for it.
 */
#include "framework/resources/WorldInventoryScatterVisualizer.h"

#include "engine/core/Random.h"
#include "engine/physics/WalkableArea.h"

namespace Drune::ResourceSystem {
namespace {

constexpr float SearchRadius = 2.f;

// A vector of almost no length has no direction to normalize, so Up takes its place.
Vec3 RandomAxis() {
    const Vec3 axis = Random::Cosmetic().InsideUnitSphere();
    return glm::length(axis) > 1e-5f ? glm::normalize(axis) : Up;
}

} // namespace

Routine WorldInventoryScatterVisualizer::ResourceAnimation(Ref<Transform> object, Ref<Transform> from,
                                                           Ref<Transform> to, bool fixRotation, Callback callback) {
    if (!from || !object || !to || !_scatterLayer.Contains(from->Object().Layer()))
        return WorldInventoryHiddenVisualizer::ResourceAnimation(object, from, to, fixRotation, std::move(callback));
    Vec2 offset = Random::Cosmetic().InsideUnitCircle();
    // Normalizing puts the wanted spot on the rim of the circle, not inside it; the search may
    // then move it to nearby walkable ground.
    offset = glm::length(offset) > 1e-5f ? glm::normalize(offset) * _scatterRadius : Vec2(0.f);
    const std::optional<Vec3> landing =
        Navigation::NearestWalkablePoint(to->Position() + Vec3(offset.x, 0.f, offset.y), SearchRadius);
    if (!landing) {
        Log::Warning("[SCATTER] position can't be found, falling back to the default animation");
        return WorldInventoryHiddenVisualizer::ResourceAnimation(object, from, to, fixRotation, std::move(callback));
    }
    return Scatter(object, from, to, *landing + Up * _scatterFloatOffset, std::move(callback));
}

Routine WorldInventoryScatterVisualizer::Scatter(Ref<Transform> object, Ref<Transform> from, Ref<Transform> to,
                                                 Vec3 landing, Callback callback) {
    ChangeTransferCount(1);
    // The unit already hangs under its slot. It is let loose so that a moving slot does not drag
    // it along, and goes back at the end.
    const Ref<SceneObject> parent(object->Parent());
    object->SetParent(nullptr, true);
    const float height = _scatterHeight * Random::Cosmetic().Range(0.5f, 1.f);
    const Vec3 start = from->Position();
    const Vec3 axis = RandomAxis();
    // One full turn per throw: 0.5 seconds gives 720 degrees a second. A duration of zero skips
    // the throw, and the division with it.
    const float duration = _scatterDuration, spin = duration > 0.f ? 360.f / duration : 0.f;
    const StackingConfig& stacking = Stacking();
    for (float elapsed = 0.f; elapsed < duration && object; elapsed += Time::Delta()) {
        const float t = elapsed / duration;
        object->SetPosition(Lerp(start, landing, std::clamp(stacking.MoveCurve.Evaluate(t), 0.f, 1.f)) +
                            Up * (_scatterElevationCurve.Evaluate(t) * height));
        const Quat turn = AngleAxis(spin * Time::Delta(), axis);
        if (_scatterRotSpace == RotationSpace::World)
            object->SetRotation(turn * object->Rotation());
        else
            object->Rotate(turn);
        co_await NextFrame();
    }
    for (float elapsed = 0.f; elapsed < _scatterFloatDuration && object; elapsed += Time::Delta()) {
        object->SetRotation(AngleAxis(_scatterFloatRotationSpeed * Time::Delta(), Up) * object->Rotation());
        co_await NextFrame();
    }
    if (object && to) {
        const Vec3 back = object->Position();
        // Without a speed the unit is pulled in at once.
        const float way = _returnSpeed > 0.f ? glm::length(to->Position() - back) / _returnSpeed : 0.f;
        // The target is read anew each frame, so a moving one is followed, but the time is fixed
        // at the start: 3 units away at speed 6 takes 0.5 seconds.
        for (float elapsed = 0.f; elapsed < way && object && to; elapsed += Time::Delta()) {
            object->SetPosition(
                Lerp(back, to->Position(), std::clamp(_returnMoveCurve.Evaluate(elapsed / way), 0.f, 1.f)));
            co_await NextFrame();
        }
        if (way <= 0.f && object)
            object->SetPosition(to->Position());
    }
    // Must come before the callback: the arrival step in Place sets the local position to zero,
    // which means the slot only under the old parent.
    if (object && parent)
        object->SetParent(Ref<Transform>(parent.Get()), true);
    // Reached even when the unit or target vanished on the way, so the arrival is reported and the
    // count comes back down.
    if (callback)
        callback();
    ChangeTransferCount(-1);
}

} // namespace Drune::ResourceSystem
