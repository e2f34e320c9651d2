#pragma once

#include "games/kitbag/units/states/MarchState.h"

namespace Kitbag {

/// A tank rolls towards the castle for a while, and then fires.
class QXTankBossWalkState : public MarchState {
public:
    float _attackInterval = 1.5f;

    QXTankBossWalkState() : MarchState(QXSoldierState::TankWalk) {}

private:
    void OnEnterCustomActions() override;
    void StopToFire();
};

} // namespace Kitbag
