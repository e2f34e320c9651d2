/*
 * Puts the whole menu together under one root. The lasting services and the bare stage come first,
 * then each feature's builder adds its widgets to the stage and wires its components to the main
 * menu. The stage is passed as const, but it holds references, so the builders can still change
 * the menu behind it. Smaller features are built here, and the larger ones have builders of their
 * own.
 */
#include "games/kitbag/scenes/menu/MenuScene.h"

#include "framework/feedback/FeedbackTemplates.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/common/LastingServices.h"
#include "games/kitbag/scenes/common/SettingsPopup.h"
#include "games/kitbag/scenes/menu/BattleTabBuilder.h"
#include "games/kitbag/scenes/menu/EnergyBuilder.h"
#include "games/kitbag/scenes/menu/EquipmentPageBuilder.h"
#include "games/kitbag/scenes/menu/LoadoutBuilder.h"
#include "games/kitbag/scenes/menu/LoadoutPackBuilder.h"
#include "games/kitbag/scenes/menu/TalentsBuilder.h"
#include "games/kitbag/scenes/shop/ShopBuilder.h"
#include "games/kitbag/tutorial/QXEquipmentFTUEManager.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

/// Over the flying icons, which hang in the air while the settings stop the clock.
constexpr int SettingsOrder = 1000;

// Adds the counter and returns the entry that sends flying icons to it. The counter must have a
// child named "Icon", for what is found is used at once.
UIParticleEntry AddCounterFor(const MenuStage& stage, QXCurrencyType currency, UIParticleType type, int place) {
    const QXCurrencyUI& counter = AddCurrencyCounter(stage.TopBar, currency, CounterSpot(place));
    return {.Type = type, .Sprite = CurrencyIcon(currency), .TargetRect = counter.Object().Find("Icon")->AsRect()};
}

// Places 1 and 2 put the counters at 160 + 272 = 432 and 160 + 544 = 704. Each is 240 wide, so 32
// stays free between them.
void BuildCounters(const MenuStage& stage) {
    FeedbackTemplates::AddIconFlights(stage.Root,
                                      {AddCounterFor(stage, QXCurrencyType::Diamond, UIParticleType::Diamond, 1),
                                       AddCounterFor(stage, QXCurrencyType::Token, UIParticleType::UpgradeToken, 2)});
}

void BuildEquipmentTab(const MenuStage& stage) {
    const TabParts& button = stage.BaseUpgrades.Button;
    // The visualizer also gets the two icons of the tab's button, which lie outside the page, so
    // the page alone can't supply them.
    QXCastleVisualizer& visualizer = BuildEquipmentPage(stage.BaseUpgrades.Room, stage.Popups).Visualizer;
    visualizer._castleBottomButtonOpenImage = button.OpenIcon;
    visualizer._castleBottomButtonClosedImage = button.ClosedIcon;
    RectTransform& bubble = AddNotificationBubble(button.Root, "EquipmentBubble", TabBubbleOffset);
    // A press on the tab hides its bubble, whatever else the press does.
    button.Control.OnClick.Subscribe(&bubble, Hiding(bubble));
    stage.Menu.EquipmentNotificationBubble = bubble;
}

void BuildEquipmentTutorial(const MenuStage& stage) {
    auto& tutorial = AddBox(stage.Tutorials, "EquipmentTutorial").Add<QXEquipmentFTUEManager>();
    tutorial.HandTemplate = FeedbackTemplates::TutorialHand(TutorialHandOrder);
    // The tab is in the screen's corner, so the hand comes from the upper left.
    tutorial._equipmentTabButton = AddBox(stage.BaseUpgrades.Button.Root, "HandSpot", At({0.f, 40.f}, Vec2(0.f)));
    // The spot has no size and draws nothing: it only gives a position and an angle. As a child of
    // the tab's button it moves along with it.
    tutorial._equipmentTabButton->SetLocalRotation(RotationZ(150.f));
    stage.Menu.EquipmentFTUEManager = tutorial;
}

void BuildSettings(const MenuStage& stage) {
    const ButtonParts button =
        AddButton(stage.TopBar, "SettingsButton", Inside(Anchor::TopRight, {24.f, 14.f}, Vec2(104.f)),
                  {.hue = Hue::Slate, .icon = "kitbag/art/icons/menu"});
    // The settings get a screen of their own under the root, whose order of 1000 also beats the
    // tutorial hand's 500.
    AddSettingsPopup(AddScreen(stage.Root, "SettingsScreen", SettingsOrder), button.Control);
}

void BuildResumePopup(const MenuStage& stage) {
    // The manager lives outside the popup, so hiding the popup's parts does not switch it off.
    auto& saves = stage.Root.AddChild("SaveManager").Add<QXSaveManager>();
    // The offer comes once a launch, so a stray tap beside the panel does not spend it.
    const PopupParts popup =
        AddPopup(stage.Popups, "ResumePopup",
                 {.title = Translated("Resume.Title"), .size = {900.f, 860.f}, .hasCloseButton = false});
    // Centred 170 below the top, like the picture, which spans 30 to 310.
    AddRays(popup.Body, "Rays", At(Anchor::Top, {0.f, -170.f}, Vec2(440.f)));
    AddIcon(popup.Body, "Picture", TopBand(30.f, 280.f), "kitbag/art/icons/kitbag");
    AddLabel(popup.Body, "Question", TopBand(350.f, 160.f), Translated("Resume.Question"), Styles::Heading.Sized(48.f));
    RectTransform& row = AddRow(popup.Body, "Buttons", BottomBand(0.f, 150.f));
    // The two answers go to different objects: declining to the save manager, resuming to the main
    // menu.
    AddButton(row, "DeclineButton", Sized(360.f, 150.f), {.hue = Hue::Red, .title = Translated("Resume.Decline")},
              Call(saves, &QXSaveManager::CloseLoadPopup));
    AddButton(row, "ResumeButton", Sized(410.f, 150.f), {.title = Translated("Resume.Accept")},
              Call(stage.Menu, &QXMainMenu::OnLoadButtonClicked));
    // The dimmer and the panel are kept and switched off separately, so both must be switched on
    // to show the offer.
    saves._loadPopupBG = popup.Dimmer.Object();
    saves._loadPopupContent = popup.Panel;
    saves._loadPopupBG->SetActive(false);
    saves._loadPopupContent->SetActive(false);
    stage.Menu.SaveManager = saves;
}

} // namespace

void BuildMenuScene(SceneObject& root) {
    AddLastingServices(root);
    // Every builder below needs the stage, so nothing of the menu can be added before this.
    const MenuStage stage = BuildMenuStage(root);
    BuildCounters(stage);
    BuildBattleTab(stage);
    BuildEnergy(stage);
    BuildEquipmentTab(stage);
    BuildLoadout(stage);
    BuildTalents(stage);
    BuildEquipmentTutorial(stage);
    BuildShop(stage);
    BuildLoadoutPackPopup(stage.Popups);
    BuildSettings(stage);
    // Comes after the pack's popup, so of these two children of the popups' layer this one lies on
    // top.
    BuildResumePopup(stage);
}

} // namespace Kitbag
