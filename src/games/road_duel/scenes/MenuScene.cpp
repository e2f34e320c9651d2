/*
 * Builds the main menu: a camera, the wallet, a canvas with the battle and skill tree tabs, the
 * opponent search screen and two tutorials. The functions fill the fields of one RQMainMenu, and
 * later steps read what earlier ones stored, so the order of calls in AddMenu matters. A tab is
 * known by its index, battle 0 and skill tree 1, and the tab pages, buttons and open and closed
 * looks must keep that same order. The skill tree works on the wallet, which is why the wallet is
 * created before the menu.
 */
#include "games/road_duel/scenes/MenuScene.h"

#include "engine/assets/Content.h"
#include "engine/render/Camera.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "framework/resources/GlobalInventory.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/menu/RQHeroInfoPanel.h"
#include "games/road_duel/menu/RQHeroPicker.h"
#include "games/road_duel/menu/RQLevels.h"
#include "games/road_duel/menu/RQMainMenu.h"
#include "games/road_duel/menu/RQSearchingOpponentUI.h"
#include "games/road_duel/menu/RQSkillTreeTable.h"
#include "games/road_duel/scenes/MenuArt.h"
#include "games/road_duel/scenes/TutorialTemplates.h"
#include "games/road_duel/tutorial/RQFTUEMainMenu.h"
#include "games/road_duel/tutorial/RQFTUEPopup.h"
#include "games/road_duel/tutorial/RQFTUESkillTree.h"
#include "widgets/Widgets.h"
#include "widgets/skilltree/SkillTreeScreen.h"

namespace RQ {
namespace {

constexpr int MenuOrder = 10;
// Higher than MenuOrder, so the search screen covers the menu and its tab bar.
constexpr int SearchOrder = 30;
// The picker row is 1040 wide with gaps of 10, so it holds six cards: 6 * 164 + 5 * 10 = 1034. A
// seventh would need narrower cards.
constexpr Vec2 PickerSize{164.f, 230.f};
constexpr Color Backdrop = Color::Hex(0x2c5a3a);

void AddCamera(SceneObject& root) {
    root.AddChild("Main Camera").Add<Camera>().Background = Backdrop;
}

// The card carries two overlapping faces, Unlocked and Locked, and the picker gets both parents so
// that it can show the right one. The pickers share one heroImage, the large picture on the battle
// tab.
RQHeroPicker& AddHeroPicker(SceneObject& row, RQTheme theme, Image& heroImage) {
    // Used both as the card's first image and as the picker's unpicked look, so a card that is
    // unpicked again looks as it did at the start.
    const Sprite unpicked = Skin("card", Hue::Slate);
    Image& card = AddImage(row, NameOf(theme) + "Picker", Sized(PickerSize.x, PickerSize.y), unpicked);
    RectTransform& root = card.GetRect();
    RQHeroPicker& picker = root.Add<RQHeroPicker>();
    // The whole card is pressable, not just the "PICK" label.
    MakePressable(root, Call(picker, &RQHeroPicker::OnClick));
    picker._theme = theme;
    picker._menuHeroImage = heroImage;
    picker._heroFullBodySprite = MenuArt::FullBody(theme);
    picker._pickedImage = card;
    picker._pickedBG = Skin("card", Hue::Yellow);
    picker._unpickedBG = unpicked;
    RectTransform& unlocked = AddBox(root, "Unlocked");
    AddIcon(unlocked, "Portrait", Inside(Anchor::Top, {0.f, 14.f}, Vec2(136.f)), MenuArt::Portrait(theme));
    picker._pickIndicatorText =
        AddLabel(unlocked, "Pick", BottomBand(12.f, 60.f, 8.f), "PICK", Styles::Small.OneLine());
    RectTransform& locked = AddBox(root, "Locked");
    // The same portrait under a dark tint, so a locked hero shows as little more than a silhouette
    // behind the lock.
    AddIcon(locked, "Portrait", Inside(Anchor::Top, {0.f, 14.f}, Vec2(136.f)), MenuArt::Portrait(theme),
            Color::Hex(0x20223a, 0.9f));
    AddIcon(locked, "Lock", At(Anchor::Bottom, {0.f, 52.f}, Vec2(70.f)), Skin("lock"));
    picker._unlockedParent = unlocked;
    picker._lockedParent = locked;
    return picker;
}

// The component sits on its own child object, while the labels it fills are in a well placed
// directly on the tab.
void AddHeroInfo(RectTransform& tab, RQMainMenu& menu) {
    RQHeroInfoPanel& info = tab.AddChild("HeroInfoPanel").Add<RQHeroInfoPanel>();
    info._heroInfos = Content::Load<RQHeroInfoTable>(RQHeroInfoTable::Path).Heroes;
    RectTransform& well = AddWell(tab, "Info", Inside(Anchor::Bottom, {0.f, 560.f}, {960.f, 200.f}));
    info._nameText = AddLabel(well, "Name", TopBand(14.f, 70.f, 30.f), "", Styles::Heading.Tinted(Palette::Gold));
    info._infoText = AddLabel(well, "Text", Stretched(40.f, 84.f, 40.f, 14.f), "", Styles::Small);
    menu._heroInfoPanel = info;
}

// Must run before AddSkillTreeTab: its push makes this page index 0, the number that the battle
// button and the skill tree's exit button pass.
void AddBattleTab(RectTransform& room, RQMainMenu& menu) {
    RectTransform& tab = AddBox(room, "BattleTab");
    AddRibbon(tab, "Title", At(Anchor::Top, {0.f, -120.f}, {760.f, RibbonHeight}), "ROAD DUEL");
    // Starts without a sprite; the pickers below receive this image together with their full-body
    // picture.
    Image& hero = AddIcon(tab, "HeroImage", Stretched(160.f, 260.f, 160.f, 800.f), {});
    AddHeroInfo(tab, menu);
    // From the tab's bottom, the pickers fill 300 to 530 and the info well 560 to 760, and the
    // hero picture ends at 800. Raising one means moving those above it.
    RectTransform& pickers =
        AddRow(tab, "HeroPickers", Inside(Anchor::Bottom, {0.f, 300.f}, {1040.f, PickerSize.y}), 10.f);
    for (const RQTheme theme : RQLevels::HeroThemes)
        AddHeroPicker(pickers, theme, hero);
    menu._heroPickerParent = pickers;
    const ButtonParts play =
        AddButton(tab, "PlayButton", At(Anchor::Bottom, {0.f, 160.f}, {520.f, 160.f}),
                  {.hue = Hue::Yellow, .title = "PLAY"}, Call(menu, &RQMainMenu::OnPlayButtonClicked));
    menu._playButton = play.Control;
    menu._tabs.emplace_back(tab);
}

void AddSkillTreeTab(RectTransform& room, RQMainMenu& menu, GlobalInventory& wallet) {
    RectTransform& tab = AddBox(room, "SkillTreeTab");
    const SkillTreeParts tree =
        AddSkillTree(tab, "SkillTree", Content::Load<RQSkillTreeTable>(RQSkillTreeTable::Path).ToConfig(), wallet);
    // Leaving the tree goes through the same handler as the tab buttons, so the menu's looks and
    // pages change together.
    tree.Manager.ExitButton().ClickAction = Call(menu, &RQMainMenu::OnTabButtonClicked, 0);
    menu._skillTree = tree.Manager;
    menu._tabs.emplace_back(tab);
    // The menu opens on the battle tab, so this page starts hidden; the button looks set in
    // AddTabs have to agree.
    tab.SetActive(false);
}

/// Gives the skill tree's tab.
RectTransform& AddTabs(RectTransform& canvas, RQMainMenu& menu) {
    RectTransform& bar = AddTabBar(canvas);
    const TabParts battle =
        AddTab(bar, "BattleTabButton", MenuArt::BattleTab, "BATTLE", Call(menu, &RQMainMenu::OnTabButtonClicked, 0));
    const TabParts skills =
        AddTab(bar, "SkillsTabButton", MenuArt::SkillsTab, "SKILLS", Call(menu, &RQMainMenu::OnTabButtonClicked, 1));
    battle.Open.SetActive(true);
    battle.Closed.SetActive(false);
    skills.Closed.SetActive(true);
    // These three lists run in the same order as menu._tabs, because one index is used for a page,
    // its button and its looks.
    menu._tabButtons = {Ref(battle.Control), Ref(skills.Control)};
    menu._tabOpenLooks = {Ref<SceneObject>(battle.Open), Ref<SceneObject>(skills.Open)};
    menu._tabClosedLooks = {Ref<SceneObject>(battle.Closed), Ref<SceneObject>(skills.Closed)};
    RectTransform& arrow = AddNotification(skills.Root, "UpgradeArrow");
    arrow.SetActive(false);
    menu._skillTreeUpgradeArrow = arrow;
    // This is the button in the tab bar, not the page: AddSkillTreeTutorial hangs its first hand
    // on it.
    return skills.Root;
}

// A separate screen under the root rather than a child of the menu's canvas, so it has its own
// sorting order.
void AddSearch(SceneObject& root, RQMainMenu& menu) {
    RectTransform& screen = AddScreen(root, "SearchingOpponent", SearchOrder);
    RQSearchingOpponentUI& search = screen.Add<RQSearchingOpponentUI>();
    // Added before the panel, so it lies behind the panel and over the menu.
    AddDimmer(screen);
    RectTransform& panel = AddPanel(screen, "Panel", At({0.f, 0.f}, {900.f, 1000.f}));
    AddLabel(panel, "Title", TopBand(60.f, 140.f, 50.f), "SEARCHING FOR AN OPPONENT", Styles::Title);
    search._throbber = AddIcon(panel, "Throbber", At({0.f, 130.f}, Vec2(220.f)), Skin("spinner")).GetRect();
    search._timerText = AddLabel(panel, "Timer", At({0.f, -60.f}, {400.f, 100.f}), "00:00", Styles::Banner.Sized(80.f));
    RectTransform& record = AddRow(panel, "Record", At({0.f, -190.f}, {760.f, 80.f}), 12.f);
    AddLabel(record, "WinsTitle", Sized(130.f, 70.f), "WINS", Styles::Body.Right().Tinted(Palette::Sky));
    search._wonAmountText =
        AddLabel(record, "Wins", Sized(110.f, 70.f), "0", Styles::Number.Sized(56.f).Left().Tinted(Palette::Green));
    AddLabel(record, "LossesTitle", Sized(180.f, 70.f), "LOSSES", Styles::Body.Right().Tinted(Palette::Sky));
    search._lostAmountText =
        AddLabel(record, "Losses", Sized(110.f, 70.f), "0", Styles::Number.Sized(56.f).Left().Tinted(Palette::Red));
    // Cancelling hides the whole screen, which is also the state it is built in.
    search._cancelButton = AddButton(panel, "CancelButton", BottomBand(60.f, 140.f, 230.f),
                                     {.hue = Hue::Red, .title = "CANCEL"}, Hiding(screen))
                               .Control;
    menu._searchingUI = search;
    screen.SetActive(false);
}

// The number of frame files, numbered from 0: with 2, frame0 and frame1 are loaded. It must be at
// least 1, as AddPointingHand takes the first sprite.
constexpr int HandFrames = 2;

std::vector<Sprite> HandSprites() {
    std::vector<Sprite> sprites;
    for (int frame = 0; frame < HandFrames; ++frame)
        sprites.emplace_back(fmt::format("framework/art/hand@frame{}", frame));
    return sprites;
}

/// A hand that taps on its parent's centre, hidden until the tutorial shows it.
Ref<Image> AddPointingHand(SceneObject& parent, const std::string& name) {
    // The holder has no size and marks the parent's centre. The hand, 150 by 170, is shifted by 60
    // and -70, which puts its top left corner 15 left of and 15 above that point.
    RectTransform& holder = AddBox(parent, name, At({0.f, 0.f}, Vec2(0.f)));
    Image& hand = AddIcon(holder, "Hand", At({60.f, -70.f}, {150.f, 170.f}), HandSprites().front());
    holder.SetActive(false);
    // Gives the image, whose sprite can be changed; callers reach the hidden holder as its parent.
    return hand;
}

// Needs menu._skillTree and the battle page in menu._tabs, so both tabs must have been built.
void AddSkillTreeTutorial(RectTransform& canvas, RQMainMenu& menu, RectTransform& skillsTab) {
    RQFTUESkillTree& tutorial = canvas.AddChild("SkillTreeFTUE").Add<RQFTUESkillTree>();
    tutorial.SkillTreeManager = menu._skillTree;
    tutorial.HandSprites = HandSprites();
    tutorial.PerkButtonHand = AddPointingHand(skillsTab, "PerkButtonUI");
    tutorial.PerkButtonUI = tutorial.PerkButtonHand->Object().Parent();
    // Placed under the upgrade button itself, so the hand follows the button and is hidden along
    // with it.
    tutorial.UpgradeButtonHand = AddPointingHand(menu._skillTree->UpgradeButton().Object(), "UpgradeButtonUI");
    tutorial.UpgradeButtonUI = tutorial.UpgradeButtonHand->Object().Parent();
    // Covers the battle page, the first in _tabs. It is fully transparent but takes presses, so
    // once activated it stops clicks on that page without changing how it looks.
    Image& blocker = AddImage(*menu._tabs.front(), "LevelTabClickBlocker", Stretched(), {}, Colors::Clear);
    blocker.SetTakesPresses(true);
    blocker.Object().SetActive(false);
    tutorial.LevelTabClickBlocker = blocker.Object();
}

void AddMenuTutorial(RectTransform& canvas, RQMainMenu& menu) {
    RQFTUEMainMenu& tutorial = canvas.AddChild("MainMenuFTUE").Add<RQFTUEMainMenu>();
    tutorial._popupTemplate = FTUEPopupTemplate();
    tutorial._handTemplate = FeedbackTemplates::TutorialHand();
    tutorial._mainCanvas = canvas;
    // The play button, search screen and tutorial level are taken from the menu as they are now,
    // so AddBattleTab, AddSearch and the level setup have to come first.
    tutorial._playButton = menu._playButton;
    tutorial._searchingOpponentUI = menu._searchingUI;
    tutorial._tutorialLevel = menu._tutorialLevel;
}

void AddMenu(SceneObject& root, GlobalInventory& wallet) {
    RectTransform& canvas = AddScreen(root, "MainCanvas", MenuOrder);
    RQMainMenu& menu = canvas.Add<RQMainMenu>();
    AddImage(canvas, "Backdrop", Stretched(), MenuArt::Backdrop);
    // Loaded before the levels, since MakeLevel takes these configs for each plan. The list ends
    // up as long as the level table, in the table's order.
    menu._heroConfigs = RQLevels::LoadHeroes();
    const RQLevelTable levels = Content::Load<RQLevelTable>(RQLevelTable::Path);
    for (const RQLevelPlan& plan : levels.Levels)
        menu._first10LevelConfigs.push_back(RQLevels::MakeLevel(plan, menu._heroConfigs));
    // Made with a freshly loaded set of heroes instead of menu._heroConfigs.
    menu._tutorialLevel = RQLevels::MakeLevel(levels.Tutorial, RQLevels::LoadHeroes());
    // The pages stop TabBarHeight above the bottom edge, which leaves that strip to the tab bar.
    RectTransform& room = AddBox(canvas, "Tabs", Stretched(0.f, 0.f, 0.f, TabBarHeight));
    AddBattleTab(room, menu);
    AddSkillTreeTab(room, menu, wallet);
    RectTransform& skillsTab = AddTabs(canvas, menu);
    AddSearch(root, menu);
    AddMenuTutorial(canvas, menu);
    AddSkillTreeTutorial(canvas, menu, skillsTab);
}

} // namespace

void BuildMenuScene(SceneObject& root) {
    AddCamera(root);
    GlobalInventory& wallet = AddGlobalInventory(root);
    AddMenu(root, wallet);
}

} // namespace RQ
