/*
 * Checks the pieces of the battle screen around the fight: the camera's zoom, the practice
 * targets, the info panel, the tile alert and the saved banner. The animated ones are caught
 * halfway by running a set time, then triggered again, to show that they still end in their
 * resting state.
 */
#include "../bag/BagTest.h"
#include "games/kitbag/run/QXCameraScaler.h"
#include "games/kitbag/run/QXInfoPanel.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/scenes/battle/BattleLayout.h"

namespace Kitbag {
namespace {

using PanelsTest = BagTest;

TEST_F(PanelsTest, TheCameraZoomsByScreenSizeAndFillsEveryPhoneWithoutCuttingTheSides) {
    EnterBattle();
    Camera& camera = *Camera::Main();
    // The size does not simply grow with the height: 1080 by 2400 gives 32, while the slightly
    // taller shape of 1200 by 2700 gives 27.
    const std::pair<Vec2i, float> cases[] = {{{1080, 1920}, 27.f}, {{1080, 2160}, 29.6672f}, {{1080, 2400}, 32.f},
                                             {{1536, 2048}, 27.f}, {{1200, 2700}, 27.f},     {{540, 1260}, 27.f}};
    for (const auto& [screen, size] : cases) {
        SCOPED_TRACE(screen.y);
        _host.Device.ScreenSize = screen;
        camera.Object().Get<QXCameraScaler>()->ApplyOrthographicSize();
        EXPECT_NEAR(camera.OrthographicSize, size, 1e-3f);
        EXPECT_EQ(camera.PixelRect().Size(), Vec2(screen));
        // The left edge of the view has to lie more than 3 units beyond the castle.
        EXPECT_LT(camera.ScreenToWorld(Vec2(0.f)).x, BattleLayout::CastlePosition.x - 3.f);
    }
}

TEST_F(PanelsTest, ThePracticeTargetsStandOnlyInTheFirstWorld) {
    for (const int world : {0, 1}) {
        ChooseWorld(world);
        EnterBattle();
        EXPECT_EQ(Game().Environment->Find("PracticeTargets")->IsActive(), world == 0);
    }
}

TEST_F(PanelsTest, TheInfoPanelSuitsThePieceAndSurvivesATapWhileItCloses) {
    EnterEmptyBag();
    QXInfoPanel& panel = *Game().InfoPanel;
    for (const QXPlaceableName name : {QXPlaceableName::Officer, QXPlaceableName::Knife}) {
        panel.OpenPanel(*OnBoard(name));
        RunSeconds(0.3f);
        EXPECT_EQ(panel._soldierBG->IsActive(), IsHeroName(name));
        EXPECT_EQ(panel._itemBG->IsActive(), !IsHeroName(name));
        EXPECT_EQ(panel.Object().LocalScale().x, 1.f);
        // The next round opens the panel at once, while this closing is still under way.
        panel.ClosePanel();
    }
    RunSeconds(0.2f);
    EXPECT_FALSE(panel.Object().IsActive());
}

TEST_F(PanelsTest, TheAlertForAForgottenTileEndsAlsoWhenTheTileIsLaidMeanwhile) {
    EnterEmptyBag();
    const Ref<IPlaceable> tile = OnBoard(QXPlaceableName::Cell);
    Game().StartBattle();
    EXPECT_FALSE(Game().IsBattleStarted());
    Drag(tile, At(1, 1));
    EXPECT_TRUE(Game()._emptyCellAlert->IsActive());
    RunSeconds(3.2f);
    // Laying the tile destroys the loose piece, so the reference turns empty while the alert is
    // still to end.
    EXPECT_FALSE(tile);
    EXPECT_FALSE(Game()._emptyCellAlert->IsActive());
}

TEST_F(PanelsTest, TheSavedBannerReturnsToItsPlaceAfterTwoQuickSaves) {
    EnterBattle();
    const RectTransform& banner = *Game().SaveManager->_gameSavedText;
    const float restX = banner.AnchoredPosition().x;
    for (int save = 0; save < 2; ++save) {
        Game().SaveManager->Save(true);
        // The second save comes while the banner is still out by its own width. Measuring the rest
        // position again then would shift it for good.
        RunSeconds(1.f);
        EXPECT_EQ(banner.AnchoredPosition().x, restX + banner.Size().x);
    }
    RunSeconds(2.1f);
    EXPECT_EQ(banner.AnchoredPosition().x, restX);
}

} // namespace
} // namespace Kitbag
