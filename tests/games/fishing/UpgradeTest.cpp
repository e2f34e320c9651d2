/*
 * Buys upgrades from the shipped cards and checks the viking's stats, the food left and what each
 * card shows. A claim takes the cost from the static food count, raises the upgrade's level and
 * applies an effect to the viking, and the change of food makes the cards refresh. Sounds are
 * recognised by their names in the log. Cards and upgrades share an index, so Card and Shown with
 * the same number belong together.
 */
#include "CombatTest.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "games/fishing/upgrades/UpgradeCard.h"
#include "games/fishing/upgrades/UpgradeManager.h"
#include "games/fishing/upgrades/UpgradesBuilder.h"
#include "games/fishing/viking/VikingBuilder.h"

namespace _Fishing {
namespace {

/// The shipped upgrades' cards over the test's viking: damage, speed, lifesteal and axes, in that order.
class UpgradeTest : public CombatTest {
protected:
    UpgradeTest() {
        // The content is registered before the cards are built from it, and each card gets its
        // viking before the upgrades are displayed, because the values on a card are read from
        // that viking's stats.
        RegisterCombatContent();
        RectTransform& screen = Widgets::AddScreen(Scenes::Root(), "Upgrades");
        BuildTree([&] { _manager = AddUpgradeCards(Widgets::AddBox(screen, "BottomPanel")); });
        for (const Ref<UpgradeCard>& card : _manager->UpgradeCards)
            card->_playerViking = Viking();
        _manager->DisplayUpgrades();
        RunFrames(1);
    }

    UpgradeCard& Card(int index) { return *_manager->UpgradeCards.at(std::size_t(index)); }
    Upgrade& Shown(int index) { return _manager->Upgrades.at(std::size_t(index)); }
    static std::string Text(const Ref<Label>& label) { return label->Text(); }
    // A star is full when it shows the card's full sprite, so this counts what the player sees and
    // not the upgrade's level.
    int FullStars(int index) {
        return int(std::ranges::count_if(Card(index)._stars, [this, index](const Ref<Image>& star) {
            return star->GetSprite() == Card(index)._fullStar;
        }));
    }

    Ref<UpgradeManager> _manager;
};

TEST_F(UpgradeTest, BuyingDamageAppliesTheEffectTakesItsFoodAndFillsAStar) {
    PlayerViking::SetFoodCount(100.f);
    // Taken before the purchase, because afterwards Cost speaks of the next level.
    const int cost = Shown(0).Cost();
    ASSERT_TRUE(Card(0)._claimButton->IsInteractable());
    EXPECT_EQ(Text(Card(0)._currentValue), "30");
    EXPECT_EQ(Text(Card(0)._nextValue), "45");

    Card(0)._claimButton->ClickAction();
    EXPECT_DOUBLE_EQ(Viking().AttackDamage.Value(), 45.0);
    EXPECT_EQ(PlayerViking::FoodCount(), 100.f - float(cost));
    EXPECT_EQ(FullStars(0), 1);
    EXPECT_EQ(CountLogged("VikingAttackDamage upgraded"), 1);
    EXPECT_EQ(Text(Card(0)._currentValue), "45");

    Card(0)._claimButton->ClickAction();
    // Effects build on each other: 30 x 1.5 = 45, then 45 x 1.5 = 67.5. Adding half of the base
    // twice would give only 60.
    EXPECT_DOUBLE_EQ(Viking().AttackDamage.Value(), 67.5);
    EXPECT_EQ(_manager->AppliedEffects().size(), 2u);
}

TEST_F(UpgradeTest, AnyChangeOfFoodRefreshesEveryCard) {
    const int damageCost = Shown(0).Cost();
    // The food matches the price exactly, which must be enough to buy. The purchase then leaves
    // nothing, so the second card has to lock although it was not touched.
    PlayerViking::SetFoodCount(float(damageCost));
    EXPECT_TRUE(Card(0)._claimButton->IsInteractable());
    EXPECT_TRUE(Card(1)._claimButton->IsInteractable());
    Card(0).OnUpgradeClaimed();
    EXPECT_FALSE(Card(1)._claimButton->IsInteractable());
    EXPECT_TRUE(Card(1)._notEnoughFoodIndicator->IsActiveSelf());
    EXPECT_TRUE(Card(1)._nextValue->Object().IsActiveSelf());
    // Claims without going through the locked button: the claim itself must refuse when the food
    // is short.
    Card(1).OnUpgradeClaimed();
    EXPECT_EQ(Shown(1).Level, 0);
}

TEST_F(UpgradeTest, TheLastStarClosesTheCardAndTheFourthLevelSoundsTheFanfare) {
    PlayerViking::SetFoodCount(10000.f);
    // One claim for each star. The first three play the ordinary sound and the fourth the fanfare.
    for (std::size_t i = 0; i < Card(1)._stars.size(); ++i)
        Card(1).OnUpgradeClaimed();
    EXPECT_EQ(CountLogged("UpgradeMax"), 1);
    EXPECT_EQ(CountLogged("UpgradeClaim"), 3);
    EXPECT_TRUE(Card(1).IsAtMaximum());
    EXPECT_FALSE(Card(1)._claimButton->IsInteractable());
    EXPECT_TRUE(Card(1)._costMaxText->IsActiveSelf());
    EXPECT_TRUE(Card(1)._maxStarsIndicator->IsActiveSelf());
    EXPECT_FALSE(Card(1)._arrow->IsActiveSelf());
    const float food = PlayerViking::FoodCount();
    // There is plenty of food left, so only the maximum can stop this claim from taking some.
    Card(1).OnUpgradeClaimed();
    EXPECT_EQ(PlayerViking::FoodCount(), food);
}

TEST_F(UpgradeTest, ACardWithFiveStarsPlaysTheFanfareAtFourAndNotAtFive) {
    Shown(3).Costs = {1, 1, 1, 1, 1};
    // The fifth star is a second reference to the first one. That is enough for a test of levels
    // and sounds, which does not count full stars.
    Card(3)._stars.push_back(Card(3)._stars.front());
    PlayerViking::SetFoodCount(100.f);
    for (int i = 0; i < 5; ++i)
        Card(3).OnUpgradeClaimed();
    EXPECT_EQ(Shown(3).Level, 5);
    EXPECT_EQ(CountLogged("UpgradeMax"), 1);
    // Levels 1, 2, 3 and 5 play the ordinary sound, so the fanfare belongs to the fourth level and
    // not to the last.
    EXPECT_EQ(CountLogged("UpgradeClaim"), 4);
}

TEST_F(UpgradeTest, TheValuesShowWhatTheStatBecomes) {
    PlayerViking::SetFoodCount(10000.f);
    EXPECT_EQ(Text(Card(1)._currentValue), "x1.0");
    EXPECT_EQ(Text(Card(1)._nextValue), "x1.1");
    // Each level of lifesteal adds 5 points, so three give 15% and the card promises 20% next.
    for (int i = 0; i < 3; ++i)
        Card(2).OnUpgradeClaimed();
    EXPECT_EQ(Text(Card(2)._currentValue), "15%");
    EXPECT_EQ(Text(Card(2)._nextValue), "20%");
    Card(3).OnUpgradeClaimed();
    EXPECT_EQ(Text(Card(3)._currentValue), "2");
    EXPECT_EQ(Text(Card(3)._nextValue), "3");
}

TEST_F(UpgradeTest, LeavingTheSceneWithdrawsWhatWasBought) {
    PlayerViking::SetFoodCount(100.f);
    Card(0).OnUpgradeClaimed();
    // Removing the manager must take its effects off the viking, who lives on in this scene. The
    // damage returns from 45 to its base of 30.
    Destroy(_manager->Object());
    RunFrames(1);
    EXPECT_DOUBLE_EQ(Viking().AttackDamage.Value(), 30.0);
}

} // namespace
} // namespace _Fishing
