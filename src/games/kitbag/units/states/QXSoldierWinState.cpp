#include "games/kitbag/units/states/QXSoldierWinState.h"

#include "games/kitbag/units/IconFlight.h"

namespace Kitbag {

void QXSoldierWinState::OnEnterCustomActions() {
    FlyIconFrom(_soldier->Object(), UIParticleType::Gold);
    _soldier->SetTransition(QXSoldierState::Dead);
}

} // namespace Kitbag
