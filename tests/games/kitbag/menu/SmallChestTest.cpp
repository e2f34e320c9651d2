/*
 * Checks the chest row of the world selector: which chests show, which can be claimed, and what a
 * claim stores and animates. The fixture rewrites the rewards and progress in the static tables
 * and preferences before any menu exists, so a test sets its remaining state, calls OpenMenu and
 * only then reads the scene or claims. Payouts are read from the managers or the store, while the
 * flying icons and counters need game time to catch up.
 */
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/config/QXWaveConfig.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/economy/QXCurrencyManager.h"
#include "games/kitbag/economy/QXCurrencyUI.h"
#include "games/kitbag/equipment/DruneEquipableItem.h"
#include "games/kitbag/equipment/DruneEquipableItemManager.h"
#include "games/kitbag/menu/QXSmallChestManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"

namespace Kitbag {
namespace {

const std::vector<std::string> FullRow{"Chest1", "LeftSeparator", "Chest2", "RightSeparator", "Chest3"};

class SmallChestTest : public MenuTest {
protected:
    SmallChestTest() {
        Tables::Worlds()[0].MainMenuChestRewards.clear();
        World().MainMenuChestRewards = {{.RewardWave = 2}, {.RewardWave = 4}, {.RewardWave = 5}};
        // The best score is the zero-based index of the last cleared wave: 3 means four cleared
        // waves, which opens the chests of waves 2 and 4 but not of wave 5.
        World().SetBestScore(3);
        QXWorldSelectorUI::SetLatestWorldUnlocked(1);
    }

    static QXWaveConfig& World() { return Tables::Worlds()[1]; }
    static QXSmallChestManager& Chests() { return *Menu().WorldSelectorUI->SmallChestManager(); }
    static QXSmallChestUI& Chest(int index) { return *Chests().SmallChests.at(index); }

    // Keeps the child order, so a comparison with FullRow checks the order of the row as well as
    // its visibility.
    static std::vector<std::string> Row() {
        std::vector<std::string> names;
        for (const SceneObject* child : Chests().Object().Children())
            if (child->IsActive())
                names.push_back(child->Name());
        return names;
    }

    static int FlyingItemCount() {
        return int(std::ranges::count_if(Menu().MainMenuCanvas->Children(),
                                         [](const SceneObject* child) { return child->Get<DruneEquipableItem>(); }));
    }
};

TEST_F(SmallChestTest, NothingShowsBeforeTheFirstVictory) {
    Prefs::DeleteKey("LatestWorldUnlocked");
    OpenMenu();
    EXPECT_TRUE(Row().empty());
}

TEST_F(SmallChestTest, AChestOpensWithItsWave) {
    Prefs::SetBool("1-2 claimed", true);
    OpenMenu();
    EXPECT_EQ(Chest(0)._infoText->Text(), "2-2");
    EXPECT_FALSE(Chest(0)._button->IsInteractable());
    EXPECT_TRUE(Chest(1)._button->IsInteractable());
    EXPECT_FALSE(Chest(2)._button->IsInteractable());
    EXPECT_TRUE(Chest(2).Locked);
}

TEST_F(SmallChestTest, TheLastChestMakesWayForTheNextWorldAndStillSettlesTheCounter) {
    // More diamonds than there are icons, so that only the final correction makes the counter right.
    World().MainMenuChestRewards[1].Rewards = {{QXCurrencyType::Gold, 9}, {QXCurrencyType::Diamond, 75}};
    Prefs::SetBool("1-2 claimed", true);
    // Wave 5 is marked as claimed although it is still locked, so the chest of wave 4 is the last
    // one open and its claim completes the world.
    Prefs::SetBool("1-5 claimed", true);
    OpenMenu();
    Chest(1).Claim();
    RunSeconds(2.f);

    EXPECT_EQ(QXCurrencyUI::DiamondCurrencyUI->Text->Text(), "75");
    EXPECT_EQ(QXCurrencyManager::Gold(), 0);
    EXPECT_EQ(CountLogged("Dev didn't implement this lol"), 1);
    EXPECT_TRUE(Chest(0)._infoText->Text().starts_with("3-"));
    EXPECT_EQ(Row(), FullRow);
}

TEST_F(SmallChestTest, UnlockingAllWorldsUnderTheTalentsTutorialFreesTheMenu) {
    Prefs::SetBool("TalentsFTUECompleted", false);
    OpenMenu();
    const SceneObject& blocker = Element("Tutorials/TalentsTutorial/Blocker");
    ASSERT_TRUE(blocker.IsActive());
    Menu().WorldSelectorUI->ZelkovUnlockAllLevels();
    RunFrames(3);
    EXPECT_FALSE(blocker.IsActive());
    EXPECT_EQ(Row(), FullRow);
}

TEST_F(SmallChestTest, EquipmentIsOwnedAtOnceAndFliesItemByItem) {
    World().MainMenuChestRewards[0].EquipmentRewards = {{"Saw", 1, 2}};
    OpenMenu();
    Chest(0).Claim();
    DruneEquipableItemModuleState stored;
    // The state is loaded afresh before any frame runs, which shows that the claim stored both
    // items without waiting for their flight.
    stored.LoadInventoryState(*DruneEquipableItemManager::Instance()->Mod);
    EXPECT_EQ(stored.FindEntry("Saw", 1)->Amount, 2);

    // Two copies that flew together would be counted as 2 or 0 here, never as 1.
    RunSeconds(1.2f);
    EXPECT_EQ(FlyingItemCount(), 1);
    RunSeconds(0.5f);
    EXPECT_EQ(FlyingItemCount(), 0);
}

} // namespace
} // namespace Kitbag
