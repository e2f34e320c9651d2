#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "games/road_duel/heroes/RQHeroConfig.h"
#include "games/road_duel/towers/RQTowerType.h"

#include <memory>

namespace Engine {
class Label;
}

namespace RQ {

/// Both teams' purses for a match, their passive incomes, and what a team's next tower costs.
class RQGoldManager : public Component {
public:
    static constexpr int MaxGold = 999;
    /// The percentage by which the player's towers are cheaper, bought in the skill tree.
    static constexpr const char* TowerCostDecreaseKey = "TowerCostDecrease";

    Ref<Label> _playerGoldText;
    Ref<Label> _enemyGoldText;

    static inline int PlayerGold = 0;
    static inline int EnemyGold = 0;
    static inline Event<RQTeam> OnGoldChanged;

    /// Takes both heroes from the match.
    void Init();
    void Init(std::shared_ptr<RQHeroConfig> playerHero, std::shared_ptr<RQHeroConfig> enemyHero);

    /// The only way gold changes; a negative amount pays. The purse stays within 0..999.
    static void AddGold(RQTeam team, int gold);
    static int Gold(RQTeam team) { return team == RQTeam::Player ? PlayerGold : EnemyGold; }

    /// -1 for a type that is no tower.
    int GetTowerCost(RQTowerType type, RQTeam team);
    /// Also hands out the stat, whose level the caller raises once the tower stands.
    int GetTowerCost(RQTowerType type, RQTeam team, LevelStat*& levelStat);

    void RefreshPlayerGoldUI(RQTeam team);
    void DebugAddPlayerGold() { AddGold(RQTeam::Player, 100); }

protected:
    void OnDestroy() override;

private:
    RQGoldConfig& GoldConfig(RQTeam team) const;
    Tween StartPassiveIncome(RQTeam team);

    Tween _playerPassiveIncomeSequence;
    Tween _enemyPassiveIncomeSequence;
    std::shared_ptr<RQHeroConfig> _playerHeroConfig;
    std::shared_ptr<RQHeroConfig> _enemyHeroConfig;
};

} // namespace RQ
