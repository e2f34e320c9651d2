/*
 * Builds the menu's frame: five sliding panels, the tab bar over them, and the layers for
 * counters, popups and tutorials. The panels must exist before the tabs, because each tab reads
 * the menu, the type and the room from its panel's content. The tabs' open and closed looks then
 * go back to the main menu. The battle tab starts open, and its panel is the one in the middle.
 */
#include "games/kitbag/scenes/menu/MenuStage.h"

#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

using Type = QXMainMenuContentType;

/// Clear of the widest screen.
constexpr float ParkingDistance = 1500.f;
// A fixed size that does not stretch, so a larger screen would show the picture's edges.
constexpr Vec2 BackgroundSize{1440.f, 2520.f};
constexpr Color SidePanelTint = Color::Hex(0x34407f);

/// `side` is -1 for a panel that waits on the left, 1 for one on the right, and 0 for the one in the middle.
QXMainMenuContent& AddPanel(SceneObject& panels, QXMainMenu& menu, const std::string& name, Type type, float side) {
    RectTransform& panel = AddBox(panels, name + "Panel");
    // With side -1 the panel's centre is at -1500. A panel 1440 wide then spans -2220 to -780,
    // beyond the edge at -720 of a screen as wide.
    panel.SetAnchoredPosition({side * ParkingDistance, 0.f});
    // The exact comparison holds because the callers pass the literals 0, -1 and 1.
    if (side == 0.f)
        AddMenuBackground(panel);
    else
        AddImage(panel, "Background", Stretched(), {}, SidePanelTint).SetTakesPresses(true);
    // AddMenuTab finds this box by its name, so the two names must stay the same.
    AddBox(panel, "Room", Stretched(0.f, TopBarHeight, 0.f, TabBarHeight));
    if (side != 0.f)
        AddImage(panel, "ScrollEdge", TopBand(TopBarHeight - 4.f, 8.f), {}, Palette::Ink);
    // Invisible, but it lies over the room and takes the presses meant for it while it is active.
    // The content keeps its object so that it can be switched.
    Image& blocker = AddImage(panel, "ClickBlocker", Stretched(), {}, Colors::Clear);
    blocker.SetTakesPresses(true);

    auto& content = panel.Add<QXMainMenuContent>();
    content.MainMenu = menu;
    content.RT = panel;
    content.ClickBlocker = blocker.Object();
    content.Type = type;
    content.SetActive(side == 0.f);
    return content;
}

// Panels on the same side share one parking place. The sides follow the tab bar, where shop and
// loadout come before battle, and talents and base upgrades after it.
void AddPanels(SceneObject& panels, QXMainMenu& menu) {
    menu.BattleContent = AddPanel(panels, menu, "Battle", Type::Battle, 0.f);
    menu.LoadoutContent = AddPanel(panels, menu, "Loadout", Type::Loadout, -1.f);
    menu.ShopContent = AddPanel(panels, menu, "Shop", Type::Shop, -1.f);
    menu.TalentsContent = AddPanel(panels, menu, "Talents", Type::Talents, 1.f);
    menu.BaseUpgradesContent = AddPanel(panels, menu, "BaseUpgrades", Type::BaseUpgrades, 1.f);
}

// The name makes the object's name, the icon and the translation key: "Shop" gives "ShopTab",
// "tab@Shop" and "Menu.Tab.Shop".
MenuTab AddMenuTab(RectTransform& bar, const std::string& name, QXMainMenuContent& content,
                   void (QXMainMenu::*onClick)()) {
    const TabParts button = AddTab(bar, name + "Tab", "kitbag/art/icons/tab@" + name, Translated("Menu.Tab." + name),
                                   Call(*content.MainMenu, onClick));
    // Must agree with the panel that AddPanel leaves active, or the bar would show another tab as
    // open.
    button.Open.SetActive(content.Type == Type::Battle);
    button.Closed.SetActive(content.Type != Type::Battle);
    return {content, *content.RT->Find("Room")->AsRect(), button};
}

void WireTabLooks(const MenuStage& stage) {
    // The targets are taken by reference, so that the assignments reach the menu's own fields.
    const auto wire = [](const MenuTab& tab, Ref<SceneObject>& open, Ref<SceneObject>& closed) {
        open = tab.Button.Open;
        closed = tab.Button.Closed;
    };
    QXMainMenu& menu = stage.Menu;
    wire(stage.Shop, menu.ShopBottomButton_Open, menu.ShopBottomButton_Closed);
    wire(stage.Loadout, menu.LoadoutBottomButton_Open, menu.LoadoutBottomButton_Closed);
    wire(stage.Battle, menu.BattleBottomButton_Open, menu.BattleBottomButton_Closed);
    wire(stage.Talents, menu.TalentsBottomButton_Open, menu.TalentsBottomButton_Closed);
    wire(stage.BaseUpgrades, menu.BaseUpgradesBottomButton_Open, menu.BaseUpgradesBottomButton_Closed);
}

} // namespace

Image& AddMenuBackground(SceneObject& parent) {
    return AddImage(parent, "Background", At(Vec2(0.f), BackgroundSize), "kitbag/art/menu/background");
}

MenuStage BuildMenuStage(SceneObject& root) {
    auto& menu = root.AddChild("MainMenu").Add<QXMainMenu>();
    RectTransform& screen = AddScreen(root, "Menu");
    menu.MainMenuCanvas = screen;
    AddPanels(AddBox(screen, "Panels"), menu);
    RectTransform& bar = AddTabBar(screen);
    // The initializers run in the order written. That order lays the tabs out from left to right,
    // and puts the popups over the top bar and the tutorials over the popups.
    const MenuStage stage{
        .Root = root,
        .Menu = menu,
        .Shop = AddMenuTab(bar, "Shop", *menu.ShopContent, &QXMainMenu::OnShopButtonClicked),
        .Loadout = AddMenuTab(bar, "Loadout", *menu.LoadoutContent, &QXMainMenu::OnLoadoutButtonClicked),
        .Battle = AddMenuTab(bar, "Battle", *menu.BattleContent, &QXMainMenu::OnBattleButtonClicked),
        .Talents = AddMenuTab(bar, "Talents", *menu.TalentsContent, &QXMainMenu::OnTalentsButtonClicked),
        .BaseUpgrades =
            AddMenuTab(bar, "BaseUpgrades", *menu.BaseUpgradesContent, &QXMainMenu::OnBaseUpgradesButtonClicked),
        .TopBar = AddBox(screen, "TopBar", TopBand(0.f, TopBarHeight)),
        .Popups = AddBox(screen, "Popups"),
        .Tutorials = AddBox(screen, "Tutorials")};
    WireTabLooks(stage);
    return stage;
}

} // namespace Kitbag
