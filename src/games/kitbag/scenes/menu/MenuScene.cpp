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
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

UIParticleEntry AddCounterFor(const MenuStage& stage, QXCurrencyType currency, UIParticleType type, int place) {
    const QXCurrencyUI& counter = AddCurrencyCounter(stage.TopBar, currency, CounterSpot(place));
    return {.Type = type, .Sprite = CurrencyIcon(currency), .TargetRect = counter.Object().Find("Icon")->AsRect()};
}

void BuildCounters(const MenuStage& stage) {
    FeedbackTemplates::AddIconFlights(stage.Root,
                                      {AddCounterFor(stage, QXCurrencyType::Diamond, UIParticleType::Diamond, 1),
                                       AddCounterFor(stage, QXCurrencyType::Token, UIParticleType::UpgradeToken, 2)});
}

void BuildEquipmentTab(const MenuStage& stage) {
    const TabParts& button = stage.BaseUpgrades.Button;
    QXCastleVisualizer& visualizer = BuildEquipmentPage(stage.BaseUpgrades.Room, stage.Popups).Visualizer;
    visualizer._castleBottomButtonOpenImage = button.OpenIcon;
    visualizer._castleBottomButtonClosedImage = button.ClosedIcon;
    RectTransform& bubble = AddNotificationBubble(button.Root, "EquipmentBubble", TabBubbleOffset);
    button.Control.OnClick.Subscribe(&bubble, Hiding(bubble));
    stage.Menu.EquipmentNotificationBubble = bubble;
}

} // namespace

void BuildMenuScene(SceneObject& root) {
    AddLastingServices(root);
    const MenuStage stage = BuildMenuStage(root);
    BuildCounters(stage);
    BuildBattleTab(stage);
    BuildEnergy(stage);
    BuildEquipmentTab(stage);
    BuildLoadout(stage);
    BuildTalents(stage);
    BuildShop(stage);
    BuildLoadoutPackPopup(stage.Popups);
}

} // namespace Kitbag
