#pragma once

#include "framework/stats/LevelStat.h"
#include "games/kitbag/config/QXLoadoutData.h"

namespace Kitbag {

/// The loadout's weapons and the prices of their levels.
struct QXLoadoutConfig {
    std::vector<QXLoadoutData> LoadoutDatas;
    /// Tokens for the next level, by the current one.
    std::vector<int> UnlockCostByLevel{10, 12, 14, 16, 18, 20, 22, 24, 26, 28};
    /// Diamonds for the next level, by how often diamonds have paid for that weapon.
    LevelStat DiamondUnlockCost;

    /// Null for a weapon outside the loadout.
    QXLoadoutData* Find(QXPlaceableName weapon);

    void Fields(Record& record);
};

} // namespace Kitbag
