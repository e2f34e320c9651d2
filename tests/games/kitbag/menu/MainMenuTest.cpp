/*
 * Covers the moves between the menu's panels and what the menu decides on opening: going back to
 * the tutorial battle, offering a saved run or showing a pack. Each case sets preferences and
 * publisher answers first, as OpenMenu acts on them at once. Opening the menu again stands for
 * another visit within the same launch, so whatever is asked once a launch must outlive the menu.
 */
#include "games/kitbag/MenuTest.h"
#include "games/kitbag/loadout/QXLoadoutPackPopupManager.h"
#include "games/kitbag/menu/QXWorldSelectorUI.h"
#include "games/kitbag/run/QXSaveManager.h"

namespace Kitbag {
namespace {

using Type = QXMainMenuContentType;
using MainMenuTest = MenuTest;

// Gives a small save in world 1 with a grid of one cell; only the wave differs between cases.
std::string SavedRunAtWave(int waveIndex) {
    return R"({"CurrentWorldIndex":1,"CurrentWaveIndex":)" + std::to_string(waveIndex) +
           R"(,"PlayerCastleHP":9,"GridData":{"GridSizeX":1,"GridSizeY":1,"CellDatas":[{"CoordX":0,"CoordY":0}]}})";
}

TEST_F(MainMenuTest, OnlyThePanelThatArrivesOpensAndTakesTouches) {
    OpenMenu();
    std::vector<Type> clicked, opened;
    QXMainMenuContent::OnContentClicked.Subscribe(&Menu(), [&](Type type) { clicked.push_back(type); });
    QXMainMenuContent::OnContentOpened.Subscribe(&Menu(), [&](Type type) { opened.push_back(type); });

    TapElement("TabBar/LoadoutTab");
    // The second tap comes while the first panel is still on its way. Both clicks are announced,
    // but only Talents arrives and counts as opened.
    TapElement("TabBar/TalentsTab");
    EXPECT_TRUE(Menu().TalentsContent->ClickBlocker->IsActive());
    RunSeconds(0.3f);

    EXPECT_EQ(clicked, (std::vector{Type::Loadout, Type::Talents}));
    EXPECT_EQ(opened, std::vector{Type::Talents});
    // The start position of the Battle panel is the middle of the screen, so the open panel stands
    // there and the overtaken one is back in its own place.
    EXPECT_EQ(Menu().TalentsContent->RT->AnchoredPosition().x, Menu().GetInitialPos(Type::Battle));
    EXPECT_EQ(Menu().LoadoutContent->RT->AnchoredPosition().x, Menu().GetInitialPos(Type::Loadout));
    EXPECT_FALSE(Menu().TalentsContent->ClickBlocker->IsActive());
    EXPECT_TRUE(Menu().LoadoutContent->ClickBlocker->IsActive());
    EXPECT_TRUE(Menu().TalentsBottomButton_Open->IsActive());
    EXPECT_TRUE(Menu().BattleBottomButton_Closed->IsActive());
}

TEST_F(MainMenuTest, TheWayToTheDiamondsIsOpenBeforeTheShopIsReady) {
    // The shop will not become ready in this test, so moving to it must not wait for the store.
    Publisher::Answers::Start = Publisher::Answer::Never;
    OpenMenu();
    Menu().NavigateToDiamondIAPPurchase();
    RunSeconds(0.5f);
    EXPECT_EQ(Menu().ActiveContent, Menu().ShopContent);
}

TEST_F(MainMenuTest, AnUnfinishedTutorialLeadsBackToTheBattle) {
    Prefs::SetBool("FTUECompleted", false);
    OpenMenu();
    EXPECT_EQ(Scenes::CurrentPath(), ScenePaths::Battle);
}

TEST_F(MainMenuTest, OnlyARunPastItsFirstWaveIsOffered) {
    // The offer needs a readable save, a wave above 0 and the finished talents tutorial. The
    // second save is cut off after 60 characters and is no longer valid JSON.
    const struct {
        std::string SaveData;
        bool IsTalentsTutorialDone, IsOffered;
    } cases[] = {{SavedRunAtWave(0), true, false},
                 {SavedRunAtWave(3).substr(0, 60), true, false},
                 {SavedRunAtWave(3), false, false},
                 {SavedRunAtWave(3), true, true}};
    for (const auto& [saveData, isTalentsTutorialDone, isOffered] : cases) {
        Prefs::SetString("SaveData", saveData);
        Prefs::SetBool("TalentsFTUECompleted", isTalentsTutorialDone);
        // The flag lasts for the whole launch, so without this reset only the first case would be
        // asked at all.
        QXSaveManager::SetLoadAsked(false);
        OpenMenu();
        EXPECT_EQ(Element("Popups/ResumePopup/Panel").IsActive(), isOffered) << saveData;
        // The saved world is selected only together with the offer; a refused save must leave the
        // selection at world 0.
        EXPECT_EQ(QXWorldSelectorUI::CurrentWorldIndex(), isOffered ? 1 : 0) << saveData;
        // The question counts as asked even when nothing was offered.
        EXPECT_TRUE(QXSaveManager::LoadAsked());
    }
    // The flag is not reset this time, so the same good save brings no second offer.
    OpenMenu();
    EXPECT_FALSE(Element("Popups/ResumePopup/Panel").IsActive()) << "the offer comes once a launch";
}

TEST_F(MainMenuTest, APackMakesWayForTheResumeOfferAndComesOnTheNextVisit) {
    QXWorldSelectorUI::SetLatestWorldUnlocked(2);
    Prefs::SetString("SaveData", SavedRunAtWave(3));
    OpenMenu();
    EXPECT_TRUE(Menu().SaveManager->IsLoadPopupOpen());
    EXPECT_FALSE(QXLoadoutPackPopupManager::IsPopupVisible);
    // The resume question has been used up by the first visit, which leaves room for the pack.
    OpenMenu();
    EXPECT_TRUE(QXLoadoutPackPopupManager::IsPopupVisible);
}

} // namespace
} // namespace Kitbag
