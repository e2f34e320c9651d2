/*
 * Runs a shocker that deals its damage with or without a visible effect. Init sets the level's
 * values before the first start; SetTransition then starts it again on each walk and stops it on
 * death.
 */
#include "games/kitbag/units/tanks/QXTankBossWithShocker.h"

#include "games/kitbag/units/Combat.h"

namespace Kitbag {

void QXTankShockerController::StartShocker() {
    // Without a template nothing is created, but StartDamage below still runs.
    if (!_activeShockerEffect && _shockerEffectTemplate)
        _activeShockerEffect =
            _shockerEffectTemplate.Instantiate({_shockerOrigin, _shockerOrigin->Position(), NoRotation});
    if (_activeShockerEffect)
        _activeShockerEffect->SetActive(true);
    StartDamage(_shockerOrigin);
}

void QXTankShockerController::StopShocker() {
    if (_activeShockerEffect)
        _activeShockerEffect->SetActive(false);
    StopDamage();
}

void QXTankShockerController::PlayHitSound() const {
    Combat::PlayVaried("Shocker", 0.05f);
}

void QXTankBossWithShocker::Init(const QXSoldierSpawnData& data) {
    QXTankBoss::Init(data);
    _shockerController->SetLevel(data.SoldierLevel, shockerDamagesByLevel, _tankShockerOffsetByLevel);
    _shockerController->StartShocker();
}

void QXTankBossWithShocker::SetTransition(QXSoldierState toStateID) {
    QXTankBoss::SetTransition(toStateID);
    // A dead tank never reaches the walk branch, and a live one that attacks keeps its shocker as
    // it is.
    if (IsDead())
        _shockerController->StopShocker();
    else if (toStateID == QXSoldierState::TankWalk)
        _shockerController->StartShocker();
}

} // namespace Kitbag
