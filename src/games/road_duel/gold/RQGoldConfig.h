#pragma once

#include "framework/stats/LevelStat.h"
#include "games/road_duel/Namespaces.h"

namespace RQ {

/// A hero's purse: its start, its passive income and what its towers cost. The cost stats stand at the number of
/// towers of their type the team has placed in the match, so every hero needs a configuration of its own, or both
/// teams would raise each other's prices.
struct RQGoldConfig {
    int PassiveIncome = 4;
    float PassiveIncomeInterval = 2.f;
    int StartingGold = 10;
    LevelStat CoinTowerCost;
    LevelStat AttackTowerCost;
    LevelStat SlowTowerCost;

    /// A cost table must begin at level 0, or be a formula alone: below its first row a table falls to 0, which
    /// would make the first tower free.
    void Fields(Record& record);
};

} // namespace RQ
