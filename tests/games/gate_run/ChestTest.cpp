/*
 * Checks the chest rewards from the offer to the grant: the text of a line, the effect on the run,
 * the draw of three rewards and the tap that takes one. Rewards act on the static values of
 * VJSkillConstants and on the player's currencies, which the checks read back. The panel test goes
 * the whole way, from Init of the lines through Show and SelectReward to the closed screen.
 */
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "games/gate_run/chest/VJChestManager.h"
#include "games/gate_run/chest/VJChestUI.h"
#include "games/gate_run/chest/VJChestUILine.h"
#include "games/gate_run/chest/VJRewardInfos.h"
#include "games/gate_run/economy/VJCurrencyManager.h"
#include "games/gate_run/run/VJSkillConstants.h"
#include "support/EngineTest.h"
#include "widgets/Spot.h"

#include <set>

namespace VJ {
namespace {

using namespace Widgets;

using R = VJChestReward;
using Stats = VJSkillConstants;

class ChestTest : public EngineTest {
protected:
    // The run's values are static, so every test reloads them. Health is filled up after Reload,
    // because the maximum is worked out from the reloaded values.
    ChestTest() {
        VJRewardInfos::Register();
        Stats::Reload();
        Stats::PlayerCurrentHealth = Stats::PlayerMaxHealth();
    }

    /// A panel of three lines, as the scene builds it, without the looks.
    VJChestUI& AddPanel() {
        RectTransform& canvas = AddScreen(Scenes::Root(), "Canvas");
        RectTransform& root = canvas.AddRect("ChestPanel");
        VJChestUI& ui = root.Add<VJChestUI>();
        ui._screen = root.AddRect("Screen");
        ui._panel = ui._screen->AddRect("Panel");
        for (std::size_t i = 0; i < ui.UILines.size(); ++i)
            ui.UILines[i] = AddLine(*ui._panel, i);
        return ui;
    }

    // Makes one line with all the parts it refers to. The index goes into the object's name, which
    // keeps the lines apart in the scene.
    static VJChestUILine& AddLine(RectTransform& panel, std::size_t index) {
        RectTransform& root = panel.AddRect("Line" + std::to_string(index));
        VJChestUILine& line = root.Add<VJChestUILine>();
        line.RT = root;
        line.Title = root.AddRect("Title").Add<Label>();
        line.Info = root.AddRect("Info").Add<Label>();
        line.LevelText = root.AddRect("Level").Add<Label>();
        line.SkillCostText = root.AddRect("Cost").Add<Label>();
        line.Icon = root.AddRect("Icon").Add<Image>();
        line.SkillCostBG = root.AddRect("CostBG");
        line.NewTag = root.AddRect("NewTag");
        return line;
    }
};

// The texts are asked for without granting anything, so every case starts from the same values:
// attack 10, armor 6% and health 250. An offer with two effects names both, and ManaRegen has no
// text at all.
TEST_F(ChestTest, OffersDescribeTheRewardWithTheRunsCurrentValues) {
    struct Case {
        R reward;
        const char* text;
    };
    const Case cases[] = {
        {R::FlatDamage, "ATTACK: 10 <sprite=0> 13"},
        {R::FlatArmor, "ARMOR: 6% <sprite=0> 19%"},
        {R::FlatHeal, "RESTORE 50 HEALTH"},
        {R::AttackSpeedPercentBump, "+14% ATTACK SPEED"},
        {R::MinorFlatDiamond, "+5 DIAMOND\n+50 GOLD"},
        {R::PercentArmorWithHealth, "ARMOR: 6% <sprite=0> 7%\nMAX HEALTH: 250 <sprite=0> 275"},
        {R::PercentAttackWithCritChance, "ATTACK: 10 <sprite=0> 11\nCRIT CHANCE: 0% <sprite=0> 5%"},
        {R::MultiShotChance, "MULTI SHOT CHANCE:\n 0% <sprite=0> 15%"},
        {R::GateHeal, "RESTORE 25 HEALTH AT EVERY GATE"},
        {R::HealPerWavePercent, "RESTORE 10% HEALTH EVERY WAVE"},
        {R::DodgeNextAttacks, "DODGE FIRST 2 ATTACKS EACH STAGE"},
        {R::ManaRegen, ""},
    };
    for (const auto& [reward, text] : cases)
        EXPECT_EQ(VJChestUILine::InfoText(reward), text) << NameOf(reward);

    // At the cap of 0.6 an armor offer no longer promises a number.
    Stats::PlayerBonusArmor = 0.6f;
    EXPECT_EQ(VJChestUILine::InfoText(R::ArmorBumpPercentMult), "MAX ARMOR OBTAINED");
    VJChestManager::GrantChestReward(R::FlatArmor, true);
    // The bonus itself goes on growing, 0.6 + 0.13 = 0.73; the cap is applied when PlayerArmor()
    // is read. Code that needs the effective armor must therefore call it and not use the raw
    // bonus.
    EXPECT_FLOAT_EQ(Stats::PlayerBonusArmor, 0.73f);
    EXPECT_FLOAT_EQ(Stats::PlayerArmor(), 0.6f);
}

TEST_F(ChestTest, RewardsChangeTheRunAsTheyPromise) {
    Stats::PlayerCurrentHealth = 100.f;
    VJChestManager::GrantChestReward(R::MaxHPBumpPercent, true);
    // The maximum grows by a fifth, from 250 to 300, and the current health by the same fifth,
    // from 100 to 120, so the health bar keeps its proportion.
    EXPECT_FLOAT_EQ(Stats::PlayerMaxHealth(), 300.f);
    EXPECT_FLOAT_EQ(Stats::PlayerCurrentHealth, 120.f);

    // Dodges are handed out when a stage starts, so this stage keeps what it has.
    VJChestManager::GrantChestReward(R::DodgeNextAttacks, true);
    EXPECT_EQ(std::pair(Stats::PlayerDodgePerStage, Stats::PlayerDodgeCount), std::pair(2, 0));

    VJChestManager::GrantChestReward(R::AttackSpeedPercentBump, true);
    // More attack speed means a shorter pause: 0.7 * 0.85 = 0.595.
    EXPECT_FLOAT_EQ(Stats::PlayerPauseBetweenAttacks, 0.7f * 0.85f);
    // From 0.21 the next bump would lead to 0.1785, below the shortest pause of 0.2.
    Stats::PlayerPauseBetweenAttacks = 0.21f;
    VJChestManager::GrantChestReward(R::AttackSpeedPercentBump, true);
    EXPECT_FLOAT_EQ(Stats::PlayerPauseBetweenAttacks, 0.2f);

    VJChestManager::GrantChestReward(R::MinorFlatDiamond, true);
    VJChestManager::GrantChestReward(R::ManaRegenPlus, true);
    // The small diamond reward also pays 50 gold, while ManaRegenPlus must leave both currencies
    // alone.
    EXPECT_EQ(std::pair(VJCurrencyManager::Diamond(), VJCurrencyManager::Gold()), std::pair(5, 50));
}

TEST_F(ChestTest, TheDrawFollowsTheGateThatLedIntoTheStage) {
    // This draw is not random: the three rewards and their order are fixed.
    EXPECT_EQ(VJChestUI::DrawRewards(VJGateType::None, true), (std::array{R::FlatDamage, R::FlatArmor, R::FlatHeal}));
    for (int draw = 0; draw < 20; ++draw) {
        const auto coins = VJChestUI::DrawRewards(VJGateType::Coin, false);
        // The order of the draw does not matter, so sets are compared. A reward drawn twice would
        // leave the set with fewer than three members and fail.
        EXPECT_EQ(std::set(coins.begin(), coins.end()), (std::set{R::FlatGold, R::MinorFlatDiamond, R::FlatDiamond}));
        // A random chest takes one reward from each of three different kinds.
        std::set<int> kinds;
        // The hundreds of a reward's value give its kind, so 301 and 315 would both be kind 3.
        for (const R reward : VJChestUI::DrawRewards(VJGateType::Random, false))
            kinds.insert(int(reward) / 100);
        EXPECT_EQ(kinds.size(), 3u);
        // Rewards of the kinds 0, 5 and 6 must never come out of a random chest.
        EXPECT_FALSE(kinds.contains(5) || kinds.contains(6) || kinds.contains(0));
    }
}

TEST_F(ChestTest, OnlyTheFirstTapOnTheOpenPanelGrantsAReward) {
    VJChestUI& ui = AddPanel();
    RunFrames();
    // All lines offer the same reward, so the gold tells how often a reward was granted, and
    // LastSelectedLine tells which tap did it.
    for (const Ref<VJChestUILine>& line : ui.UILines)
        line->Init(R::FlatGold, false);
    int shown = 0;
    VJChestUI::OnUIShown.Subscribe(nullptr, [&shown] { ++shown; });
    ui.Show();
    // Three frames leave the panel in the middle of its opening.
    RunFrames(3);
    // A tap on the growing panel neither takes a reward nor cuts short the opening that the lesson waits for.
    ui.SelectReward(0);
    EXPECT_FALSE(ui.RewardSelected);
    RunSeconds(0.6f);
    // The opening ran to its end despite the early tap and was announced once.
    EXPECT_EQ(shown, 1);

    ui.SelectReward(1);
    RunFrames(3);
    // Taps on another line and on the chosen one, while the panel is closing, must both be
    // ignored.
    ui.SelectReward(2);
    ui.SelectReward(1);
    RunSeconds(1.f);

    // 150 is one FlatGold; a second grant would have made it 300.
    EXPECT_EQ(VJCurrencyManager::Gold(), 150);
    EXPECT_EQ(VJChestUI::LastSelectedLine, ui.UILines[1]);
    EXPECT_TRUE(ui.RewardSelected);
    EXPECT_FALSE(ui._screen->IsActiveSelf());
    EXPECT_EQ(CountLogged("Rewarded: FlatGold"), 1);
    // The callback refers to a local variable, so it must not outlive this test.
    VJChestUI::OnUIShown.Clear();
}

} // namespace
} // namespace VJ
