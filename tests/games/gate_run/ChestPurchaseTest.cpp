/*
 * Buys chests in a tab assembled by hand and checks what is paid, what is won and what the result
 * panel shows. The fixture writes a small skill table, AddTab wires up the widgets, and the tests
 * set the diamonds and run frames before they buy. Winnings are random, so the tests check ranges,
 * sums and invariants where no exact number can be known.
 */
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/menu/VJRewardCard.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills_tab/VJChestGambleUI.h"
#include "support/EngineTest.h"
#include "widgets/Spot.h"

#include <numeric>

namespace VJ {
namespace {

using namespace Widgets;

/// Three skills, of which two are unlocked from the start.
constexpr std::string_view Skills = R"({
  "DefaultSkill": {"SkillName": "CloseBomb", "EnergyCost": 2, "SkillCooldown": 3},
  "AllSkills": [
    {"SkillName": "Shockwave", "EnergyCost": 3, "SkillCooldown": 5},
    {"SkillName": "Freeze", "EnergyCost": 4, "SkillCooldown": 5, "StageToUnlock": 30},
    {"SkillName": "PushHammer", "EnergyCost": 3, "SkillCooldown": 5}
  ]
})";

// The skill file is written before the table is registered, so the table offers these test skills
// and not the game's own.
class ChestPurchaseTest : public EngineTest {
protected:
    ChestPurchaseTest() {
        WriteContent("gate_run/tables/skills.json", Skills);
        VJSkillTable::Register();
    }

    // Gives the component every object it refers to, without running a frame. A caller sets its
    // diamonds and then runs frames, after which the price texts and the state of the buttons can
    // be checked.
    VJChestGambleUI& AddTab() {
        RectTransform& canvas = AddScreen(Scenes::Root(), "Canvas");
        RectTransform& root = canvas.AddRect("ChestContent");
        VJChestGambleUI& gamble = root.Add<VJChestGambleUI>();
        // Makes a bare reward card with just the parts a card refers to. The background image sits
        // on the card itself, the amount and the icon on children.
        gamble._rewardCardTemplate = [](SceneObject& parent) -> VJRewardCard& {
            RectTransform& card = parent.AddRect("RewardCard");
            VJRewardCard& reward = card.Add<VJRewardCard>();
            reward.AmountText = card.AddRect("Amount").Add<Label>();
            reward.RewardImage = card.AddRect("Icon").Add<Image>();
            reward.BG = card.Add<Image>();
            return reward;
        };
        gamble._chestGambleUI = root.AddRect("Result");
        gamble._content = gamble._chestGambleUI->AddRect("Panel");
        gamble._rewardsParent = gamble._content->AddRect("Rewards");
        gamble._purchaseOneButton = root.AddRect("BuyOne").Add<Button>();
        gamble._purchaseTenButton = root.AddRect("BuyTen").Add<Button>();
        gamble._purchaseOnePriceText = root.AddRect("OnePrice").Add<Label>();
        gamble._purchaseTenPriceText = root.AddRect("TenPrice").Add<Label>();
        gamble._notificationBubble = root.AddRect("Bubble");
        // The result starts hidden, as a tab without a purchase should look.
        gamble._chestGambleUI->SetActive(false);
        return gamble;
    }
};

// A cut is a position between 0 and the total, and a share is the distance between neighbouring
// cuts. The cuts 20 and 5 of 30 are put in order first and give 5, 15 and 10; two cuts at 12 leave
// an empty share between them.
TEST(TokenShareTest, CutsSplitTheTokensAndEqualCutsGiveNothing) {
    EXPECT_EQ(VJChestGambleUI::SharesAt(30, {12, 12}), (std::vector{12, 0, 18}));
    EXPECT_EQ(VJChestGambleUI::SharesAt(30, {20, 5}), (std::vector{5, 15, 10}));
    // No cut means one share that holds everything.
    EXPECT_EQ(VJChestGambleUI::SharesAt(30, {}), (std::vector{30}));
    // Zero shares is a case of its own: the result is empty and the tokens go to nobody.
    EXPECT_TRUE(VJChestGambleUI::DistributeRandomly(30, 0).empty());
    // The split is random, so fifty draws check what must hold for any of them: the right number
    // of shares, none negative, and no token lost or made up.
    for (int draw = 0; draw < 50; ++draw) {
        const std::vector<int> shares = VJChestGambleUI::DistributeRandomly(70, 4);
        EXPECT_EQ(shares.size(), 4u);
        EXPECT_EQ(std::accumulate(shares.begin(), shares.end(), 0), 70);
        EXPECT_TRUE(std::ranges::all_of(shares, [](int share) { return share >= 0; }));
    }
}

TEST_F(ChestPurchaseTest, AChestPaysItsDiamondsBeforeThePriceAndTokensOnlyToUnlockedSkills) {
    VJChestGambleUI& gamble = AddTab();
    // Exactly the price of one chest, which must be enough for it but not for ten.
    VJCurrencyManager::SetDiamond(49);
    RunFrames();
    EXPECT_TRUE(gamble._purchaseOneButton->IsInteractable());
    EXPECT_FALSE(gamble._purchaseTenButton->IsInteractable());
    EXPECT_EQ(gamble._purchaseOnePriceText->Text(), "<sprite=0> 49");

    gamble.PurchaseOneChest();
    // The price uses up the 49 diamonds, so what is left is what the chest gave: 5 to 84, as the
    // upper bound is exclusive.
    const int diamonds = VJCurrencyManager::Diamond();
    EXPECT_GE(diamonds, 5);
    EXPECT_LT(diamonds, 85);
    EXPECT_GE(VJCurrencyManager::Gold(), 90);
    // The split between the two unlocked skills is random and may give one of them nothing, so
    // only their sum has known bounds.
    const int tokens =
        VJCurrencyManager::GetToken(VJChestReward::Shockwave) + VJCurrencyManager::GetToken(VJChestReward::PushHammer);
    EXPECT_GE(tokens, 10);
    EXPECT_LT(tokens, 75);
    // Freeze unlocks at stage 30 and must get no share.
    EXPECT_EQ(VJCurrencyManager::GetToken(VJChestReward::Freeze), 0);
}

TEST_F(ChestPurchaseTest, ASecondPurchaseReplacesTheOpenResultAndTooFewDiamondsBuyNothing) {
    VJChestGambleUI& gamble = AddTab();
    VJCurrencyManager::SetDiamond(1000);
    RunFrames();
    gamble.PurchaseTenChests();
    RunFrames();
    // A copy, because the next purchase fills _cards anew while these references are still needed.
    std::vector<Ref<SceneObject>> first = gamble._cards;
    // Without this check an empty list would pass the none_of below without proving anything.
    ASSERT_GE(first.size(), 3u);

    gamble.PurchaseOneChest();
    RunFrames();
    // A reference to a destroyed object turns false, so this shows that the old cards are really
    // gone and not just hidden.
    EXPECT_TRUE(std::ranges::none_of(first, [](const Ref<SceneObject>& card) { return bool(card); }));
    // Equal numbers mean that no card of the first purchase is left under the parent.
    EXPECT_EQ(gamble._rewardsParent->ChildCount(), int(gamble._cards.size()));

    gamble.Close();
    // One diamond short of the price.
    VJCurrencyManager::SetDiamond(48);
    // The earlier winnings are random, so the gold is noted here to be compared after the refused
    // purchase.
    const int gold = VJCurrencyManager::Gold();
    gamble.PurchaseOneChest();
    EXPECT_EQ(std::pair(VJCurrencyManager::Diamond(), VJCurrencyManager::Gold()), std::pair(48, gold));
    EXPECT_FALSE(gamble._chestGambleUI->IsActiveSelf());
}

} // namespace
} // namespace VJ
