#pragma once

#include "engine/tween/Tween.h"
#include "games/road_duel/towers/RQTowerBase.h"

namespace Engine {
class Animator;
}

namespace RQ {

/// Pays its team gold on a fixed beat until the match ends.
class RQGoldTower : public RQTowerBase {
public:
    /// The player's gold upgrades, bought in the skill tree: one for the theme's towers, one for all.
    static constexpr const char* GoldUpgradeKey = "{0}GoldUpgrade";
    static constexpr const char* GlobalGoldGenerationKey = "GlobalGoldGeneration";

    std::vector<Ref<Animator>> _animators;

    RQGoldTower() { Type = RQTowerType::Gold; }

    void Activate(RQTeam team) override;
    /// What each beat pays.
    int Payment() const { return _payment; }
    void Dispose();

protected:
    void OnDestroy() override;

private:
    void Pay() const;

    Tween _goldSequence;
    int _payment = 0;
};

} // namespace RQ
