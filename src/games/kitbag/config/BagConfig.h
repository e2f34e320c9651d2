#pragma once

#include "engine/core/Record.h"
#include "framework/stats/LevelStat.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/config/QXPlaceableName.h"

namespace Kitbag {

/// What the bag, the board and the pieces are built from, besides the footprints.
struct BagConfig {
    static constexpr const char* Path = "kitbag/bag.json";

    Vec2i GridSize{8, 6};
    std::vector<Vec2i> StartingCells;
    OrderedMap<int, int> RefundValuesByItemLevel;
    LevelStat SummonDiamondCost;
    int UniqueBuyCap = 2;
    /// For the weapons that have no entry of their own.
    float FillTime = 1.f;
    OrderedMap<QXPlaceableName, float> FillTimesByWeapon;

    static void Register();
    static const BagConfig& Get();

    float FillTimeOf(QXPlaceableName weapon) const;
    void Fields(Record& record);

private:
    void Validate(const Record& record) const;
};

} // namespace Kitbag
