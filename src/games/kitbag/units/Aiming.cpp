/*
 * Builds the weapon tweens and leaves it to the caller to keep or kill them. `Thrust` and `Recoil`
 * are one jolt with opposite directions.
 */
#include "games/kitbag/units/Aiming.h"

#include "engine/tween/Tweens.h"

namespace Kitbag::Aiming {
namespace {

constexpr float TurnSeconds = 0.1f;
constexpr float JoltDistance = 0.2f;
constexpr float JoltSeconds = 0.05f;

Tween Jolt(const QXSoldier& soldier, Transform& weapon, Vec2 direction) {
    // The heading turns a world x into the mirrored body's local x. With heading -1, direction
    // (-3, 4) gives offset (-0.12, 0.16) and a local move of (0.12, 0.16).
    const Vec2 offset = Normalized(direction) * JoltDistance;
    return LocalMoveTo(weapon, {offset.x * soldier.Heading(), offset.y, 0.f}, JoltSeconds)
        .Relative()
        .With(Ease::Linear)
        .Loops(2, Loop::BackAndForth);
}

} // namespace

Tween TurnTowards(const QXSoldier& soldier, Transform& barrel, Vec3 point) {
    const Vec3 direction(Vec2(point - barrel.Position()) * soldier.Heading(), 0.f);
    // `LookRotation` aims +z at the point; the quarter turn about the up axis brings +x there
    // instead.
    return RotateTo(barrel, LookRotation(direction) * AngleAxis(-90.f, Up), TurnSeconds).With(Ease::Linear);
}

Tween TurnBack(Transform& barrel) {
    return LocalRotateTo(barrel, NoRotation, TurnSeconds).With(Ease::Linear);
}

Tween Thrust(const QXSoldier& soldier, Transform& weapon, Vec3 point) {
    return Jolt(soldier, weapon, point - weapon.Position());
}

Tween Recoil(const QXSoldier& soldier, Transform& weapon, Vec3 point) {
    return Jolt(soldier, weapon, weapon.Position() - point);
}

} // namespace Kitbag::Aiming
