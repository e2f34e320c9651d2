/*
 * Throws a copy of the weapon in an arc at a point read once, at the throw, and sets off the area
 * damage there when it lands.
 */
#include "games/kitbag/units/states/QXSoldierThrowAttackState.h"

#include "engine/tween/Tweens.h"
#include "games/kitbag/units/Combat.h"

namespace Kitbag {
namespace {

constexpr float LobHeight = 2.f;
constexpr float FlightSeconds = 0.75f;
constexpr float GrenadeLifetime = 1.5f;
constexpr float BlastVolume = 0.5f;

} // namespace

void QXSoldierThrowAttackState::Attack() {
    const Vec3 point = _soldier->CurrentTarget->AttackPoint();
    const Ref grenade = ReleaseWeapon();
    JumpTo(grenade, point, LobHeight, 1, FlightSeconds).OwnedBy(this).OnComplete([this, grenade, point] {
        Land(*grenade, point);
    });
    // Landing only hides the grenade. Its removal is booked at the throw, for twice the 0.75
    // seconds of flight, so it does not depend on the landing callback.
    Destroy(grenade, GrenadeLifetime);
    StartReload();
}

void QXSoldierThrowAttackState::Land(SceneObject& grenade, Vec3 point) const {
    grenade.SetActive(false);
    if (Explode(point))
        Combat::PlayHitSound(WeaponType(), BlastVolume);
}

} // namespace Kitbag
