/*
 * Assembles the shop tab on the menu's stage. The room gets a notice, a wall and the shop
 * controller, which is given its host, its table and the wall, while pages and cards come from
 * templates registered elsewhere. Beside it stand the reward helper with its reveal popup, the
 * bubble on the tab button and the freebies tutorial. These are tied together by references set
 * here, and the bubble is also handed to the menu.
 */
#include "games/kitbag/scenes/shop/ShopBuilder.h"

#include "framework/feedback/FeedbackTemplates.h"
#include "framework/shop/ShopController.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/menu/EquipmentCardTemplate.h"
#include "games/kitbag/scenes/shop/ShopTemplates.h"
#include "games/kitbag/shop/QXFreebiesFTUEManager.h"
#include "games/kitbag/shop/QXIAPRewardHelper.h"
#include "games/kitbag/shop/QXShopItemRewardUI.h"
#include "games/kitbag/shop/QXShopTabNotificationBubble.h"
#include "games/kitbag/shop/ShopHost.h"
#include "games/kitbag/shop/ShopTables.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr Color WallColor = Color::Hex(0x34407f);
constexpr Color RevealDimmer = Palette::Dimmer.WithAlpha(0.95f);
constexpr int HandOrder = 500;
constexpr int RevealColumns = 5;
constexpr float RevealSpacing = 16.f;

/// Seen only until the shop opens and its wall covers it.
void AddClosedNotice(RectTransform& room) {
    RectTransform& notice = AddBox(room, "Closed", Sized(860.f, 520.f));
    AddIcon(notice, "Picture", TopBand(0.f, 256.f), "kitbag/art/icons/crate@closed@common");
    AddLabel(notice, "Text", BottomBand(0.f, 220.f), Translated("Shop.Unreachable"),
             Styles::Heading.Tinted(Palette::Sky));
}

// The order of the children is the order of the layers: the wall must come after the notice to
// cover it and before the shop to stay behind it, and the awning comes last so that pages scroll
// beneath it.
void AddShop(RectTransform& room) {
    AddClosedNotice(room);
    Image& wall = AddImage(room, "Wall", Stretched(), {}, WallColor);
    // The wall starts disabled, or it would hide the notice from the start.
    wall.SetEnabled(false);
    RectTransform& root = AddBox(room, "Shop");
    auto& shop = root.Add<ShopController>();
    shop.Host = root.Add<ShopHost>();
    shop.bgrImage = wall;
    shop.shopConfigContainer = &ShopTables::Shop();
    shop._inGameCurrencyIcon = CurrencyIcon(QXCurrencyType::Diamond);
    // Starts 4 above the room's edge and is 100 - 4 = 96 high, so it ends at 92, a little above
    // the 100 at which a page's content begins.
    AddImage(room, "Awning", TopBand(-4.f, ShopAwningHeight - 4.f), "kitbag/art/menu/awning").Mode = ImageMode::Tiled;
}

void AddRevealContent(QXShopItemRewardUI& reveal, RectTransform& root) {
    RectTransform& content = AddBox(root, "Content", At({0.f, 60.f}, {1040.f, 1100.f}));
    AddRays(content, "Rays", At(Anchor::Top, {0.f, -380.f}, Vec2(760.f)));
    AddIcon(content, "Crate", TopBand(200.f, 340.f), "kitbag/art/icons/crate@open@rare");
    AddRibbon(content, "Ribbon", TopBand(0.f, RibbonHeight, 120.f), Translated("Shop.NewEquipment"), Hue::Yellow);
    // The band is as high as two rows of cards and the gap between them, so with five columns it
    // holds ten cards; more would run out of it.
    RectTransform& cards =
        AddGrid(content, "Cards", BottomBand(60.f, 2.f * EquipmentCardSize + RevealSpacing),
                {.cell = Vec2(EquipmentCardSize), .columns = RevealColumns, .spacing = Vec2(RevealSpacing)});
    reveal._contentRT = content;
    reveal._weaponUnlockEndUICardHolder = cards;
}

// Builds the screen that presents bought equipment. Dimmer and continue button have a canvas group
// each, so they can fade independently of each other and of the content. The root is switched off
// once everything is wired.
QXShopItemRewardUI& AddReveal(RectTransform& popups) {
    RectTransform& root = AddBox(popups, "PackReveal");
    auto& reveal = root.Add<QXShopItemRewardUI>();
    Image& dimmer = AddDimmer(root);
    dimmer.SetColor(RevealDimmer);
    reveal._bgFade = dimmer.Object().Add<CanvasGroup>();
    AddRevealContent(reveal, root);
    RectTransform& proceed = AddBox(root, "ContinueButton");
    MakeTappable(proceed, Call(reveal, &QXShopItemRewardUI::OnContinueClicked));
    AddLabel(proceed, "Text", At({0.f, -580.f}, {900.f, 100.f}), Translated("Shop.TapToContinue"), Styles::Heading);
    reveal._tapToContinue = proceed.Add<CanvasGroup>();
    root.SetActive(false);
    return reveal;
}

// The counters' icons are looked up by path in the top bar, so their names there must match these
// strings. Gem and token each get a sprite and the matching icon's rectangle.
void AddRewards(const MenuStage& stage) {
    auto& rewards = stage.Root.AddChild("ShopRewards").Add<QXIAPRewardHelper>();
    rewards._gemSprite = CurrencyIcon(QXCurrencyType::Diamond);
    rewards._gemRect = stage.TopBar.Find("DiamondCounter/Icon")->AsRect();
    rewards._tokenSprite = CurrencyIcon(QXCurrencyType::Token);
    rewards._tokenRect = stage.TopBar.Find("TokenCounter/Icon")->AsRect();
    rewards._rewardRarityWeights = ShopTables::Extras().RewardRarityWeights;
    rewards._shopItemRewardUI = AddReveal(stage.Popups);
}

void AddTabBubble(const MenuStage& stage) {
    const TabParts& tab = stage.Shop.Button;
    auto& bubble = tab.Root.Add<QXShopTabNotificationBubble>();
    bubble._notificationBubble = AddNotificationBubble(tab.Root, "ShopBubble", TabBubbleOffset);
    // Subscribes to the click beside whatever else listens to it, so opening the tab still works
    // while the bubble is switched off.
    tab.Control.OnClick.Subscribe(&bubble, &QXShopTabNotificationBubble::Disable);
    stage.Menu.ShopTabNotificationBubble = bubble;
}

void AddTutorial(const MenuStage& stage) {
    auto& tutorial = stage.Root.AddChild("FreebiesTutorial").Add<QXFreebiesFTUEManager>();
    tutorial.HandTemplate = FeedbackTemplates::TutorialHand(HandOrder);
    // A box without size marks a single point on the tab button, so the hand can be shifted
    // without touching the button itself.
    tutorial._shopTabButton = AddBox(stage.Shop.Button.Root, "HandSpot", At({10.f, 40.f}, Vec2(0.f)));
}

} // namespace

void BuildShop(const MenuStage& stage) {
    AddShop(stage.Shop.Room);
    AddRewards(stage);
    AddTabBubble(stage);
    AddTutorial(stage);
}

} // namespace Kitbag
