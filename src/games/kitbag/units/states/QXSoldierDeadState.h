#pragma once

#include "engine/scene/Template.h"
#include "games/kitbag/config/QXCurrencyType.h"
#include "games/kitbag/units/states/SoldierState.h"

namespace Kitbag {

class QXSoldierDeathSplat;

/// Takes the unit out of the fight, pays for the kill and reports it.
class QXSoldierDeadState : public SoldierState {
public:
    Template<> _deadParticleTemplate;
    /// Tanks have none.
    Ref<QXSoldierDeathSplat> _deathSplat;

    QXSoldierDeadState() : SoldierState(QXSoldierState::Dead) {}

private:
    void OnStart() override;
    void OnEnterCustomActions() override;

    void StopFighting();
    void Vanish();
    void RewardKill();
    void PayOne(QXCurrencyType currency);

    // Each is the n of "every n-th kill pays".
    float _diamondOnKillTalentBonus = 0.f;
    float _goldOnKillTalentBonus = 0.f;
};

} // namespace Kitbag
