/*
 * Checks the arithmetic of prices, end rewards and stored balances. The price and reward formulas
 * are static functions and are tested with plain numbers, without a fixture. The tests on
 * EconomyTest need the engine's content and store, and use them to check the shipped price table
 * and the limits of the currencies.
 */
#include "engine/assets/Content.h"
#include "engine/core/Record.h"
#include "engine/store/Store.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/economy/VJInGameUpgradeCard.h"
#include "games/gate_run/economy/VJPriceTable.h"
#include "games/gate_run/menu/VJEndUI.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills_tab/VJUISkillCard.h"
#include "support/EngineTest.h"

namespace VJ {
namespace {

class EconomyTest : public EngineTest {};

// With a growth rate and exponent of 1.1 the price rises by a single coin over ten levels.
TEST(UpgradePriceTest, DefaultCardsCostNearlyTheSameAtEveryLevel) {
    struct Case {
        int level;
        int price;
    };
    for (const auto [level, price] : {Case{0, 101}, Case{1, 101}, Case{10, 102}})
        EXPECT_EQ(VJInGameUpgradeCard::PriceFor(100, 1.1f, 1.1f, level), price) << "level " << level;
}

// The cost is that of the level to be reached, so level 0 already includes one step of growth: 10
// * 1.5 = 15 tokens and 20 * 1.3 = 26 diamonds. Level 1 comes to 10 * 1.5 * 1.5 = 22.5, and the
// fraction is dropped.
TEST(UpgradePriceTest, SkillLevelsCostTokensAndDiamondsFromTheNextLevel) {
    VJSkillConfig config{
        .BaseDiamondCost = 20.f, .ConstantDiamondCost = 1.3f, .BaseTokenCost = 10.f, .ConstantTokenCost = 1.5f};
    EXPECT_EQ(VJUISkillCard::UpgradeThresholdAt(config, 0), 15);
    EXPECT_EQ(VJUISkillCard::UpgradeThresholdAt(config, 1), 22);
    EXPECT_EQ(VJUISkillCard::UpgradeCostAt(config, 0), 26);
}

// The reward is the factor times the stages passed, rounded down: 2.5 * 3 = 7.5 gives 7. No stage
// passed gives nothing.
TEST(EndRewardTest, DiamondsGrowWithTheStagesPassed) {
    EXPECT_EQ(VJEndUI::DiamondReward(10.f, 0), 0);
    EXPECT_EQ(VJEndUI::DiamondReward(10.f, 9), 90);
    EXPECT_EQ(VJEndUI::DiamondReward(2.5f, 3), 7);
}

TEST_F(EconomyTest, ShippedPricesGrowAndChestsPayBackLessThanTheyCost) {
    VJPriceTable::Register();
    const VJPriceTable& prices = VJPriceTable::Get();
    const auto price = [&cards = prices.UpgradeCards](int level) {
        return VJInGameUpgradeCard::PriceFor(cards.BaseUpgradeCost, cards.UpgradeCostGrowthRate,
                                             cards.UpgradeCostExponent, level);
    };
    EXPECT_GT(price(10), 2 * price(0));
    const VJPriceTable::Chests& chests = prices.TreasureChests;
    // The maximum is exclusive, so the luckiest chest gives one less than it. Even that must stay
    // below the price, or buying chests would earn diamonds without end.
    EXPECT_LT(chests.DiamondPerChestMax - 1, chests.PurchaseOnePrice);
    EXPECT_LT(10 * (chests.DiamondPerChestMax - 1), chests.PurchaseTenPrice);

    // This table breaks the rule for both offers: a chest may give 84 diamonds for 49, and ten may
    // give 840 for 349. Loading it has to fail.
    WriteContent("gate_run/tables/prices.json",
                 R"({"UpgradeCards": {"BaseUpgradeCost": 100, "UpgradeCostGrowthRate": 1.1,
        "UpgradeCostExponent": 1.1}, "TreasureChests": {"PurchaseOnePrice": 49, "PurchaseTenPrice": 349,
        "GoldPerChestMin": 90, "GoldPerChestMax": 180, "DiamondPerChestMin": 5, "DiamondPerChestMax": 85,
        "TokenPerChestMin": 10, "TokenPerChestMax": 75}})");
    EXPECT_THROW(Content::Load<VJPriceTable>("gate_run/tables/prices.json"), RecordError);
}

TEST_F(EconomyTest, BalancesNeverGoBelowZeroButTokensMay) {
    int goldChanges = 0;
    VJCurrencyManager::OnGoldChanged.Subscribe(nullptr, [&goldChanges] { ++goldChanges; });
    VJCurrencyManager::SetDiamond(-5);
    VJCurrencyManager::SetGold(30);
    // 30 - 101 would be -71, which is stored as 0.
    VJCurrencyManager::SetGold(VJCurrencyManager::Gold() - 101);
    VJCurrencyManager::AddToken(VJChestReward::Freeze, 3);
    VJCurrencyManager::AddToken(VJChestReward::Freeze, -8);

    // The default of -1 tells a stored 0 from a balance that was never written.
    EXPECT_EQ(Store::GetInt("PlayerDiamond", -1), 0);
    EXPECT_EQ(Store::GetInt("PlayerGold", -1), 0);
    // Two calls of SetGold make two notices, the one held at zero included; setting the diamonds
    // adds none.
    EXPECT_EQ(goldChanges, 2);
    // 3 - 8 = -5 is kept as it is, unlike gold and diamonds.
    EXPECT_EQ(Store::GetInt("FreezeToken"), -5);
    EXPECT_EQ(VJCurrencyManager::GetCurrency(VJCurrencyType::None), 0);
    // The callback counts into a local variable and must be gone before that is.
    VJCurrencyManager::OnGoldChanged.Clear();
}

} // namespace
} // namespace VJ
