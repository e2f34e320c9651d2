/*
 * Checks how the end panel turns a level's result into payment. A result holds the waves completed
 * out of the level's four, each reward is cut to that share, and opening the panel shows the
 * shares on cards and adds them to the wallet. The wallet is the global inventory, which the
 * fixture places in the same scene before the panel, so a test can compare card texts, token count
 * and stored text after one Init.
 */
#include "engine/store/Store.h"
#include "engine/text/Label.h"
#include "framework/resources/GlobalInventory.h"
#include "framework/resources/ResourceAssets.h"
#include "games/fishing/upgrades/EndUI.h"
#include "games/fishing/upgrades/UpgradesBuilder.h"
#include "support/EngineTest.h"
#include "widgets/Widgets.h"

namespace _Fishing {
namespace {

/// A level of four waves that pays two rewards, and the victory panel over a wallet.
class EndPanelTest : public EngineTest {
protected:
    EndPanelTest() {
        ResourceAssets::Register();
        _level.Name = "Frozen Bay";
        _level.Waves.resize(4);
        for (int amount : {10, 6})
            _level.Rewards.push_back(
                {ResourceSystem::ResourceConfigRef(std::string(ResourceAssets::UpgradeToken)), amount});
        BuildTree([&] {
            SceneObject& root = NewObject("Level");
            AddGlobalInventory(root);
            _panel = AddEndPanel(Widgets::AddScreen(root, "Overlay"), true).Panel;
        });
        RunFrames(1);
    }

    static int Tokens() { return GlobalInventory::Instance()->GetCurrentUpgradeTokenAmount(); }

    std::vector<std::string> CardAmounts() const {
        std::vector<std::string> amounts;
        for (const RewardCard* card : _panel->Object().GetAllInChildren<RewardCard>())
            amounts.push_back(card->Amount->Text());
        return amounts;
    }

    LevelConfig _level;
    Ref<EndUI> _panel;
};

TEST_F(EndPanelTest, RewardsArePaidInTheShareOfTheWavesRoundedHalfToEven) {
    struct Case {
        int Waves;
        int Amount;
        int Paid;
    };
    // With 3 of 4 waves, 10 gives 7.5 and pays 8, while 6 gives 4.5 and pays 4: a half goes to the
    // even neighbour. 7 gives 5.25, which is no tie and pays 5.
    for (const Case& c : {Case{3, 10, 8}, {3, 6, 4}, {3, 7, 5}, {0, 10, 0}, {4, 10, 10}}) {
        const EndData data(_level, c.Waves, 0, 0, false);
        EXPECT_EQ(data.ShareOf({{}, c.Amount}), c.Paid) << c.Waves << " of 4 waves of " << c.Amount;
    }
}

TEST_F(EndPanelTest, OpeningPaysEveryRewardIntoTheWalletOnceAndStoresItInThatFrame) {
    _panel->Init(EndData(_level, 3, 12, 7, true));
    // Three of four waves turn the rewards of 10 and 6 into 8 and 4, so the wallet holds 12.
    EXPECT_EQ(Tokens(), 12);
    EXPECT_EQ(CardAmounts(), (std::vector<std::string>{"8", "4"}));
    EXPECT_EQ(_panel->_wavesCompleted->Text(), "Waves completed: 3");
    EXPECT_EQ(_panel->_enemiesKilled->Text(), "Enemies killed: 12");
    EXPECT_EQ(_panel->_fishCaught->Text(), "Fish caught: 7");
    EXPECT_EQ(_panel->_levelName->Text(), "Frozen Bay");
    // Read with no frame run since Init, so the write to the store cannot be left to a later
    // update.
    EXPECT_NE(Store::GetString("GlobalInventory:AllResources").find("12"), std::string::npos);

    // A second Init, even with all four waves, must not add its 10 and 6, and must replace the
    // cards instead of adding two more.
    _panel->Init(EndData(_level, 4, 20, 9, true));
    EXPECT_EQ(Tokens(), 12);
    EXPECT_EQ(CardAmounts().size(), 2u);
}

TEST_F(EndPanelTest, ADefeatInTheFirstWaveShowsItsRewardsAsNothing) {
    _panel->Init(EndData(_level, 0, 1, 0, false));
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(CardAmounts(), (std::vector<std::string>{"0", "0"}));
}

} // namespace
} // namespace _Fishing
