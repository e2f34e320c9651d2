/*
 * Fires one shot per attack through the gun, which deals the damage by callback, while the reload
 * starts as soon as the shot is ordered.
 */
#include "games/kitbag/units/states/QXSoldierRangedAttackState.h"

#include "games/kitbag/units/AimedShot.h"

namespace Kitbag {

void QXSoldierRangedAttackState::Dispose() {
    AttackState::Dispose();
    _gun->FinishRecoil();
    _gun->Stop();
}

void QXSoldierRangedAttackState::Attack() {
    _gun->Shoot([this] { HitTarget(); });
    StartReload();
}

void QXSoldierRangedAttackState::OnExitCustomActions() {
    Dispose();
    _gun->Lower();
}

} // namespace Kitbag
