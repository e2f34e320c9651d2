/*
 * Loads the price table from JSON and rejects prices that would upset the economy. Register gives
 * Assets the loader and Get asks for the table by the same path. The outer Fields reads the two
 * groups, and each group checks its own numbers.
 */
#include "games/gate_run/economy/VJPriceTable.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/core/Record.h"

namespace VJ {
namespace {

constexpr const char* PricesPath = "gate_run/tables/prices.json";

} // namespace

void VJPriceTable::Cards::Fields(Record& record) {
    record.Required("BaseUpgradeCost", BaseUpgradeCost).Required("UpgradeCostGrowthRate", UpgradeCostGrowthRate);
    record.Required("UpgradeCostExponent", UpgradeCostExponent);
    // With a rate of at least 0 and an exponent of at least 1, rate × exponent^level cannot shrink
    // as the level grows. An exponent of 0.5 would make each level cheaper than the last.
    record.Check(BaseUpgradeCost >= 0 && UpgradeCostGrowthRate >= 0.f && UpgradeCostExponent >= 1.f,
                 "prices must not fall with the level");
}

void VJPriceTable::Chests::Fields(Record& record) {
    record.Required("PurchaseOnePrice", PurchaseOnePrice).Required("PurchaseTenPrice", PurchaseTenPrice);
    record.Required("GoldPerChestMin", GoldPerChestMin).Required("GoldPerChestMax", GoldPerChestMax);
    record.Required("DiamondPerChestMin", DiamondPerChestMin).Required("DiamondPerChestMax", DiamondPerChestMax);
    record.Required("TokenPerChestMin", TokenPerChestMin).Required("TokenPerChestMax", TokenPerChestMax);
    // Minimum and maximum may not be equal, because the maximum counts as exclusive: a range of 5
    // to 6 yields 5. The diamond check below therefore takes the maximum less one as the largest
    // payout.
    record.Check(GoldPerChestMin < GoldPerChestMax && DiamondPerChestMin < DiamondPerChestMax &&
                     TokenPerChestMin < TokenPerChestMax,
                 "each range needs a minimum below its maximum");
    // Chests that pay back more diamonds than they cost would be bought for ever.
    record.Check(DiamondPerChestMax - 1 < PurchaseOnePrice && 10 * (DiamondPerChestMax - 1) < PurchaseTenPrice,
                 "a chest may never pay more diamonds than it costs");
}

void VJPriceTable::Fields(Record& record) {
    record.Required("UpgradeCards", UpgradeCards).Required("TreasureChests", TreasureChests);
}

void VJPriceTable::Register() {
    Assets::Register<VJPriceTable>(PricesPath, [] { return Content::Load<VJPriceTable>(PricesPath); });
}

const VJPriceTable& VJPriceTable::Get() {
    return Assets::Load<VJPriceTable>(PricesPath);
}

} // namespace VJ
