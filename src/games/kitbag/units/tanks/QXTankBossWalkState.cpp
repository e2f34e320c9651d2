/*
 * Rolls the tank along for one interval, then stops it to fire, taking the castle as target only
 * if it is in range.
 */
#include "games/kitbag/units/tanks/QXTankBossWalkState.h"

#include "games/kitbag/castle/QXCastle.h"
#include "games/kitbag/units/Combat.h"
#include "games/kitbag/units/QXSoldierSpawner.h"

namespace Kitbag {

void QXTankBossWalkState::OnEnterCustomActions() {
    _baseVelocity = -_soldier->MoveSpeed();
    _aggroCheckSequence = After(this, _attackInterval, [this] { StopToFire(); });
}

void QXTankBossWalkState::StopToFire() {
    QXCastle& castle = *Combat::Spawner().PlayerCastle;
    if (Combat::IsInRange(*_soldier, castle))
        _soldier->CurrentTarget = castle;
    // Out of range, the tank still attacks, with its target left as it was.
    _soldier->SetTransition(QXSoldierState::TankAttack);
}

} // namespace Kitbag
