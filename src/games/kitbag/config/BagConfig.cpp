/*
 * Loads the bag's settings through the asset registry and validates them once all fields are read.
 * Register has to come before Get, which loads by the same path.
 */
#include "games/kitbag/config/BagConfig.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "games/kitbag/config/QXPlaceableRules.h"

namespace Kitbag {

void BagConfig::Register() {
    Assets::Register<BagConfig>(Path, [] { return Content::Load<BagConfig>(Path); });
}

const BagConfig& BagConfig::Get() {
    return Assets::Load<BagConfig>(Path);
}

float BagConfig::FillTimeOf(QXPlaceableName weapon) const {
    const float* own = FillTimesByWeapon.Find(weapon);
    return own ? *own : FillTime;
}

void BagConfig::Fields(Record& record) {
    record("GridSize", GridSize).Required("StartingCells", StartingCells);
    record("RefundValuesByItemLevel", RefundValuesByItemLevel).Required("SummonDiamondCost", SummonDiamondCost);
    record("UniqueBuyCap", UniqueBuyCap)("FillTime", FillTime)("FillTimesByWeapon", FillTimesByWeapon);
    Validate(record);
}

void BagConfig::Validate(const Record& record) const {
    for (const Vec2i cell : StartingCells)
        record.Check(cell.x >= 0 && cell.x < GridSize.x && cell.y >= 0 && cell.y < GridSize.y,
                     "a starting cell lies outside the grid");
    // The levels of the Knife serve as the list of levels that need a refund value.
    for (const int level : QXPlaceableLevelRules::ValidLevels(QXPlaceableName::Knife))
        record.Check(RefundValuesByItemLevel.Contains(level), "RefundValuesByItemLevel needs a value for each level");
    // Checks the time each weapon ends up with, so the general FillTime matters here if at least
    // one weapon lacks its own entry.
    for (const QXPlaceableName weapon : NamesWhere(IsWeaponName))
        record.Check(FillTimeOf(weapon) > 0.f, "a fill time must be above 0");
}

} // namespace Kitbag
