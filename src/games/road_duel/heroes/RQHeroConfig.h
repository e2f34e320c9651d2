#pragma once

#include "games/road_duel/gold/RQGoldConfig.h"
#include "games/road_duel/grid/RQGridData.h"
#include "games/road_duel/towers/RQTowersConfig.h"

namespace RQ {

/// One hero's numbers. Its gold configuration is its own, so that each team's tower prices rise apart.
struct RQHeroConfig {
    RQTheme Theme = RQTheme::None;
    RQTowersConfig TowersConfig;
    RQGoldConfig GoldConfig;
    float AttackDamagePerItemMin = 4.f;
    float AttackDamagePerItemMax = 7.f;
    float MaxHealth = 200.f;
    int GoldGainPerItemKill = 1;
    /// Enters the opponent's difficulty.
    int Difficulty = 0;
    /// Seconds an item takes for a hop of one cell.
    float ItemJumpDurationPerDistance = 0.5f;
    float ItemSpawnInterval = 3.f;
    /// The share by which the interval between items shrinks at every tick.
    float ItemSpawnIntervalReduction = 0.015f;
    float ItemSpawnMinInterval = 0.25f;

    void Fields(Record& record);
};

} // namespace RQ
