/*
 * Builds the menu canvas, the loading screen and the settings popups, and hands the created
 * widgets to the components that drive them. BuildMenu makes one VJMainMenu and passes it through
 * the helpers, which fill in its fields and the VJMenuParts that the scene needs later. Three tab
 * contents lie side by side, with the battle tab in the middle and the others a full TabTravel
 * away. The position, the click blocker and the tab button's open or closed look must agree on
 * which tab is shown first.
 */
#include "games/gate_run/scenes/MenuBuilder.h"

#include "engine/ui/Toggle.h"
#include "games/gate_run/economy/VJCurrencyUI.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/economy/VJInGameUpgradeCard.h"
#include "games/gate_run/economy/VJPriceTable.h"
#include "games/gate_run/menu/VJLoadingScreen.h"
#include "games/gate_run/menu/VJMainMenu.h"
#include "games/gate_run/menu/VJSettingsPopup.h"
#include "games/gate_run/scenes/GameArt.h"
#include "games/gate_run/scenes/SkillsTabBuilder.h"
#include "games/gate_run/skills/VJSkillConfig.h"
#include "games/gate_run/skills_tab/VJChestGambleUI.h"
#include "widgets/Widgets.h"

namespace VJ {
namespace {

// Screens are stacked by these numbers: the menu at 20 lies under the loading screen at 60, with
// the tutorial hand and the settings popups between them.
constexpr int MenuOrder = 20;
constexpr int LoadingOrder = 60;
/// Wide enough that a tab at the side is out of sight on the widest screen.
constexpr float TabTravel = 1500.f;
// A side tab's near edge is 1500 - 540 = 960 from the centre, so it stays out of view on a canvas
// up to 1920 wide.
constexpr float TabWidth = 1080.f;
constexpr float TopBarHeight = 330.f;
constexpr Vec2 CardSize{200.f, 290.f};
constexpr Vec2 StartButtonSize{480.f, 150.f};
constexpr Color FadeColor = Color::Hex(0x14122b);

// Makes a counter and gives its label and icon to a VJCurrencyUI on the counter's root. The name
// also serves as the path by which the scene finds the icon, so renaming a counter breaks that
// lookup.
VJCurrencyUI& AddCurrency(SceneObject& parent, std::string name, VJCurrencyType type, Sprite icon, const Spot& spot) {
    const CounterParts counter = AddCounter(parent, std::move(name), spot, icon);
    VJCurrencyUI& ui = counter.Root.Add<VJCurrencyUI>();
    ui.CurrencyType = type;
    ui.Text = counter.Value;
    ui._punchTransform = counter.Icon.Object();
    return ui;
}

// Fills the menu's banner fields and the settings button in parts. That button gets no action
// here; BuildSettings sets it afterwards.
void AddTopBar(RectTransform& canvas, VJMainMenu& menu, VJMenuParts& parts) {
    // Opaque, so that the run's own top bar stays out of sight under it.
    RectTransform& bar = AddPanel(canvas, "TopBar", TopBand(-30.f, TopBarHeight + 70.f));
    // The bar starts 30 above the screen's top edge and is 400 high, so it ends 370 down, 40 past
    // the line where the tab contents begin.
    AddCurrency(bar, "Gold", VJCurrencyType::Gold, GameArt::Gold, Inside(Anchor::TopLeft, {40.f, 70.f}, {250.f, 70.f}));
    AddCurrency(bar, "Diamond", VJCurrencyType::Diamond, GameArt::Diamond,
                Inside(Anchor::TopLeft, {330.f, 70.f}, {250.f, 70.f}));
    parts.SettingsButton = AddButton(bar, "SettingsButton", Inside(Anchor::TopRight, {24.f, 54.f}, Vec2(110.f)),
                                     {.hue = Hue::Slate, .icon = GameArt::Settings})
                               .Control;
    const SignParts banner = AddRibbon(bar, "Banner", At(Anchor::Top, {0.f, -230.f}, {760.f, RibbonHeight}), "");
    menu._bannerTitle = banner.Text;
    // The menu keeps the label, so the {X} in this text can be replaced.
    menu._bannerInfo = AddLabel(bar, "BestGate", At(Anchor::Top, {0.f, -340.f}, {760.f, 60.f}), "BEST: GATE {X}",
                                Styles::Heading.Tinted(Palette::Gold));
}

/// A panel that slides, with a blocker that covers it while it is not usable.
VJMainMenuContent& AddContent(RectTransform& canvas, VJMainMenu& menu, std::string name, VJMainMenuContentType type,
                              float x) {
    // Stretches from the canvas's bottom edge to TopBarHeight below its top. On a canvas 1920 high
    // the tab is 1920 - 330 = 1590 high, and moving its centre down by 165 puts all of the gap at
    // the top.
    RectTransform& root = Put(canvas.AddRect(std::move(name)), {.AnchorMin = {0.5f, 0.f},
                                                                .AnchorMax = {0.5f, 1.f},
                                                                .Offset = {x, -TopBarHeight / 2.f},
                                                                .SizeDelta = {TabWidth, -TopBarHeight}});
    VJMainMenuContent& content = root.Add<VJMainMenuContent>();
    content.MainMenu = menu;
    content.RT = root;
    content.Type = type;
    // Invisible, but it still takes presses.
    Image& blocker = AddImage(root, "ClickBlocker", Stretched(), {}, Colors::Clear);
    blocker.SetTakesPresses(true);
    content.ClickBlocker = blocker.Object();
    return content;
}

/// What tells one upgrade card from the others.
struct CardFace {
    VJInGameUpgradeType Type;
    const char* Title;
    const char* Icon;
};

// Builds one card and connects it to its manager, prices, labels and button. All cards get the
// same base cost, growth rate and exponent; only the face differs. The value and cost labels start
// empty, and the card holds on to them.
VJInGameUpgradeCard& AddUpgradeCard(SceneObject& parent, const CardFace& face, VJEnergyManager& energy) {
    RectTransform& root = AddPanel(parent, NameOf(face.Type) + "Card", Sized(CardSize.x, CardSize.y));
    VJInGameUpgradeCard& card = root.Add<VJInGameUpgradeCard>();
    card.Type = face.Type;
    card.EnergyManager = energy;
    // A pointer into the skill table and not a copy, so the table must outlive the card.
    card.CloseBombConfig = &VJSkillTable::Get().DefaultSkill;
    const VJPriceTable::Cards& prices = VJPriceTable::Get().UpgradeCards;
    card.BaseUpgradeCost = prices.BaseUpgradeCost;
    card.UpgradeCostGrowthRate = prices.UpgradeCostGrowthRate;
    card.UpgradeCostExponent = prices.UpgradeCostExponent;
    AddLabel(root, "Title", TopBand(12.f, 40.f, 10.f), face.Title, Styles::Small.Sized(30.f).OneLine());
    AddIcon(root, "Icon", At(Anchor::Top, {0.f, -88.f}, Vec2(70.f)), face.Icon);
    card.LevelText =
        AddLabel(root, "Level", TopBand(126.f, 34.f, 10.f), "", Styles::Small.Sized(28.f).Tinted(Palette::Sky));
    // "Now" takes the left 45 percent and "Next" the right 45, which leaves the middle tenth for
    // the arrow.
    RectTransform& values = AddBox(root, "Values", TopBand(162.f, 36.f, 2.f));
    card.PrevValueText = AddLabel(values, "Now", Share({0.f, 0.f}, {0.45f, 1.f}), "", Styles::Number.Sized(30.f));
    card.Arrow = AddIcon(values, "Arrow", At({0.f, 0.f}, {18.f, 18.f}), GameArt::Arrow).Object();
    card.NextValueText = AddLabel(values, "Next", Share({0.55f, 0.f}, {1.f, 1.f}), "",
                                  Styles::Number.Sized(30.f).Tinted(Palette::Green));
    const ButtonParts button =
        AddButton(root, "UpgradeButton", BottomBand(10.f, 88.f, 12.f), {.price = "", .icon = GameArt::Gold});
    // The button calls this very card, so the card must stay alive as long as the button can be
    // pressed.
    button.Control.ClickAction = Call(card, &VJInGameUpgradeCard::Upgrade);
    card.UpgradeButton = button.Control;
    card.UpgradeCostText = button.Price;
    // A box without size at the button's centre: it marks a point for the tutorial and covers
    // nothing.
    card.FTUEClickPoint = AddBox(button.Root, "HandSpot", At({0.f, 0.f}, Vec2(0.f)));
    return card;
}

VJUpgradeCards AddUpgradeCards(SceneObject& room, VJEnergyManager& energy) {
    // Five cards of 200 and four gaps of 12 take 1048 of the tab's 1080, so a sixth card or a
    // wider one would not fit. The row sits 14 above the tab bar.
    RectTransform& grid = AddRow(room, "UpgradeCards", BottomBand(TabBarHeight + 14.f, CardSize.y), 12.f);
    VJUpgradeCards cards;
    // The row follows the order of these calls, not the order of the fields in VJUpgradeCards.
    cards.Attack = AddUpgradeCard(grid, {VJInGameUpgradeType::Attack, "ATTACK", GameArt::Attack}, energy);
    cards.Health = AddUpgradeCard(grid, {VJInGameUpgradeType::Health, "HEALTH", GameArt::Health}, energy);
    cards.Armor = AddUpgradeCard(grid, {VJInGameUpgradeType::Armor, "ARMOR", GameArt::Armor}, energy);
    cards.EnergyGen = AddUpgradeCard(grid, {VJInGameUpgradeType::EnergyGen, "ENERGY", GameArt::Energy}, energy);
    cards.BombDamage = AddUpgradeCard(grid, {VJInGameUpgradeType::BombDamage, "BOMB", GameArt::Bomb}, energy);
    return cards;
}

void AddBattleTab(RectTransform& canvas, VJMainMenu& menu, VJEnergyManager& energy, VJMenuParts& parts) {
    VJMainMenuContent& battle = AddContent(canvas, menu, "BattleContent", VJMainMenuContentType::Battle, 0.f);
    menu.BattleContent = battle;
    // The cards go into parts because the menu tutorial needs to point at some of them.
    parts.Cards = AddUpgradeCards(*battle.RT, energy);
    const ButtonParts start =
        AddButton(*battle.RT, "StartButton", At(Anchor::Bottom, {0.f, 580.f}, StartButtonSize),
                  {.hue = Hue::Yellow, .title = "START"}, Call(menu, &VJMainMenu::OnStartButtonClicked));
    parts.StartButton = start.Control;
    // The battle tab is the one in view at the start, so its blocker is off from the beginning.
    battle.ClickBlocker->SetActive(false);
}

/// Returns the chest tab's button.
RectTransform& AddTabs(RectTransform& canvas, VJMainMenu& menu) {
    RectTransform& bar = AddTabBar(canvas);
    const TabParts chest =
        AddTab(bar, "ChestTab", GameArt::ChestTab, "CHEST", Call(menu, &VJMainMenu::OnChestButtonClicked));
    const TabParts battle =
        AddTab(bar, "BattleTab", GameArt::BattleTab, "BATTLE", Call(menu, &VJMainMenu::OnBattleButtonClicked));
    const TabParts skills =
        AddTab(bar, "SkillsTab", GameArt::SkillsTab, "SKILLS", Call(menu, &VJMainMenu::OnSkillsButtonClicked));
    // The menu gets both looks of each button, so that it can show one and hide the other.
    menu.ChestBottomButton_Open = chest.Open.Object();
    menu.ChestBottomButton_Closed = chest.Closed.Object();
    menu.BattleBottomButton_Open = battle.Open.Object();
    menu.BattleBottomButton_Closed = battle.Closed.Object();
    menu.SkillsBottomButton_Open = skills.Open.Object();
    menu.SkillsBottomButton_Closed = skills.Closed.Object();
    // Must match the tab that starts at x = 0, with its blocker off.
    battle.Open.Object().SetActive(true);
    battle.Closed.Object().SetActive(false);
    return chest.Root;
}

} // namespace

// The parts are added to the canvas in a deliberate order: contents first, then the top bar, the
// tab bar and finally the fade. Energy and the loading screen must exist before this is called.
VJMenuParts BuildMenu(SceneObject& root, VJEnergyManager& energy, Ref<VJLoadingScreen> loading) {
    RectTransform& canvas = AddScreen(root, "MenuCanvas", MenuOrder);
    canvas.Add<InlineSprites>(std::vector<Sprite>{GameArt::Diamond});
    VJMainMenu& menu = canvas.Add<VJMainMenu>();
    menu.MainMenuCanvas = canvas;
    menu.LoadingScreen = loading;
    // The remaining fields are filled by AddBattleTab and AddTopBar, so parts is complete only
    // after both have run.
    VJMenuParts parts{.Menu = menu, .Canvas = canvas};
    AddBattleTab(canvas, menu, energy, parts);
    menu.ChestContent = AddContent(canvas, menu, "ChestContent", VJMainMenuContentType::Chest, -TabTravel);
    VJChestGambleUI& gamble = BuildChestTab(*menu.ChestContent->RT);
    menu.SkillsContent = AddContent(canvas, menu, "SkillsContent", VJMainMenuContentType::Skills, TabTravel);
    BuildSkillsTab(*menu.SkillsContent->RT, canvas);
    AddTopBar(canvas, menu, parts);
    // The chest tab's content is built before the tab buttons, so its bubble can be attached only
    // here, once AddTabs returns the chest button.
    gamble._notificationBubble = AddNotification(AddTabs(canvas, menu), "ChestBubble").Object();
    // Added last, so it comes after everything else on the canvas. It shares FadeColor with the
    // loading screen's back.
    Image& fade = AddImage(canvas, "Fade", Stretched(), {}, FadeColor);
    menu._mainMenuFade = fade;
    // Set on the image's own material, so that other images keep their value.
    fade.OwnMaterial().SetFloat("_FadeAmount", 1.f);
    return parts;
}

VJLoadingScreen& BuildLoadingScreen(SceneObject& root) {
    RectTransform& screen = AddScreen(root, "LoadingScreen", LoadingOrder);
    VJLoadingScreen& loading = screen.Add<VJLoadingScreen>();
    Image& back = AddImage(screen, "Back", Stretched(), {}, FadeColor);
    // Covers the full screen and takes presses, so nothing underneath reacts while it is shown.
    back.SetTakesPresses(true);
    // Left-aligned in a box of fixed width, so text that grows at its end does not shift its
    // beginning.
    loading.LoadingText =
        AddLabel(screen, "LoadingText", At({0.f, 0.f}, {900.f, 140.f}), "", Styles::Banner.OneLine().Left());
    return loading;
}

// Each call makes a separate screen and popup for the given button. The component sits on the
// screen and not on the popup, so it stays active while the popup is hidden and Open can still
// reach it.
void BuildSettings(SceneObject& root, Button& button, int sortingOrder) {
    RectTransform& screen = AddScreen(root, "SettingsScreen", sortingOrder);
    VJSettingsPopup& settings = screen.Add<VJSettingsPopup>();
    const PopupParts popup = AddPopup(screen, "Popup", {.title = "SETTINGS", .size = {820.f, 760.f}},
                                      Call(settings, &VJSettingsPopup::Close));
    // Three lines of 130 with two gaps of 24 take 438 of the popup's 760, and the title needs its
    // share of the rest.
    RectTransform& list = AddColumn(popup.Body, "Lines", Stretched(), 24.f);
    // Makes one line with its title and returns the switch, which the popup component keeps. The
    // title's right margin of 220 leaves room for the switch.
    const auto addLine = [&list](const char* name, const char* title) -> Toggle& {
        RectTransform& line = AddWell(list, name, Sized(700.f, 130.f));
        AddLabel(line, "Title", Stretched(40.f, 10.f, 220.f, 10.f), title, Styles::Heading.Left());
        return AddToggle(line, "Switch", Inside(Anchor::Right, {36.f, 0.f}, SwitchSize), true);
    };
    settings._music = addLine("Music", "MUSIC");
    settings._sound = addLine("Sound", "SOUND");
    settings._haptics = addLine("Haptics", "VIBRATION");
    settings._content = popup.Root.Object();
    popup.Root.Object().SetActive(false);
    // Connects the button last, when the popup's switches and content are all set.
    button.ClickAction = Call(settings, &VJSettingsPopup::Open);
}

} // namespace VJ
