/*
 * Sends off the coin from where the survivor stands, then moves straight on to the dead state,
 * which removes the unit.
 */
#include "games/kitbag/units/states/QXSoldierWinState.h"

#include "games/kitbag/units/IconFlight.h"

namespace Kitbag {

void QXSoldierWinState::OnEnterCustomActions() {
    FlyCoinFrom(_soldier->Object());
    _soldier->SetTransition(QXSoldierState::Dead);
}

} // namespace Kitbag
