#pragma once

#include "games/kitbag/units/states/SoldierState.h"

namespace Kitbag {

/// The fight is over, and the winners cheer.
class QXSoldierIdleState : public SoldierState {
public:
    QXSoldierIdleState() : SoldierState(QXSoldierState::Idle) {}

private:
    void OnEnterCustomActions() override;
};

} // namespace Kitbag
