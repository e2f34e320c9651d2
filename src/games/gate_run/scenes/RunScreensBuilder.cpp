/*
 * Adds the screens and the chest around a run that `BuildRun` has already built. `BuildRunScreens`
 * fills the run's top and bottom bars, then opens a second canvas above them for the chest panel,
 * end screen and tutorial. Results pass from step to step: the top bar's gate picture goes to the
 * chest, the chest to its panel, and the panel to the tutorial, so these steps can't be reordered
 * freely. The run's canvas, bars, gate manager and skill manager are dereferenced without a check
 * and must be set.
 */
#include "games/gate_run/scenes/RunScreensBuilder.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/gate_run/chest/VJChest.h"
#include "games/gate_run/chest/VJChestManager.h"
#include "games/gate_run/chest/VJChestUI.h"
#include "games/gate_run/chest/VJChestUILine.h"
#include "games/gate_run/economy/VJEnergyManager.h"
#include "games/gate_run/economy/VJEnergyUIManager.h"
#include "games/gate_run/gates/VJGateManager.h"
#include "games/gate_run/menu/VJEndUI.h"
#include "games/gate_run/menu/VJRewardCard.h"
#include "games/gate_run/menu/VJSkillUnlockedUI.h"
#include "games/gate_run/menu/VJStatIndicators.h"
#include "games/gate_run/menu/VJTopProgressBar.h"
#include "games/gate_run/scenes/GameArt.h"
#include "games/gate_run/scenes/SkillsTabBuilder.h"
#include "games/gate_run/skills/VJSkillManager.h"
#include "games/gate_run/tutorial/VJFTUEManager.h"
#include "widgets/Widgets.h"

namespace VJ {
namespace {

// Above the run's canvas, which has order 10.
constexpr int OverlayOrder = 30;
// Higher than the overlay, so the tutorial's hand can point at things on either canvas.
constexpr int HandOrder = 50;
/// Beyond the right edge until the walk brings it in.
constexpr float ChestWaitDistance = 10.f;
// Three lines and two gaps of 30 take 810 units of height, which must fit in the chest popup of
// 1140 along with its title.
constexpr Vec2 LineSize{900.f, 250.f};
constexpr float ChestSortingOrder = 5;

// Returns the bar's gate picture so that the chest can refer to it. The labels and the picture
// start empty, for `VJTopProgressBar` to fill.
Ref<Image> AddTopBar(RectTransform& top) {
    RectTransform& bar = AddWell(top, "TopProgressBar", TopBand(40.f, 150.f, 120.f));
    VJTopProgressBar& progress = bar.Add<VJTopProgressBar>();
    progress._worldText = AddLabel(bar, "World", TopBand(8.f, 56.f, 30.f), "", Styles::Heading.OneLine());
    const BarParts fill = AddProgressBar(bar, "Progress", BottomBand(20.f, 56.f, 120.f), Palette::Gold, "");
    progress._fill = fill.Fill;
    progress._gateText = fill.Text;
    progress._gateImage = AddIcon(bar, "GateImage", Inside(Anchor::Right, {16.f, 0.f}, Vec2(110.f)), {});
    // The same seven types as the icons on the gates themselves; a type added there needs an entry
    // here too.
    for (const VJGateType type : {VJGateType::Coin, VJGateType::Defense, VJGateType::Attack, VJGateType::Health,
                                  VJGateType::Skill, VJGateType::Boss, VJGateType::Random})
        progress._gateIcons[type] = GameArt::GateIcon(type);
    return progress._gateImage;
}

// Each indicator sits on its counter's root and is given that counter's value label. The first
// counter spans 40 to 260 from the left, so the second, at 300, leaves a gap of 40.
void AddStats(RectTransform& top) {
    const CounterParts armor =
        AddCounter(top, "Armor", Inside(Anchor::TopLeft, {40.f, 220.f}, {220.f, 70.f}), GameArt::Armor);
    armor.Root.Add<VJArmorIndicator>().ArmorText = armor.Value;
    const CounterParts attack =
        AddCounter(top, "Attack", Inside(Anchor::TopLeft, {300.f, 220.f}, {220.f, 70.f}), GameArt::Attack);
    attack.Root.Add<VJAttackIndicator>().AttackText = attack.Value;
}

// Positive offsets from the top anchor go upwards, so the display stands above the bar's upper
// edge and clear of the health bar and cards.
void AddEnergy(RectTransform& bottom) {
    RectTransform& display = AddPill(bottom, "Energy", At(Anchor::Top, {0.f, 60.f}, {520.f, 80.f}));
    VJEnergyUIManager& energy = display.Add<VJEnergyUIManager>();
    // The left inset of 90 is where the icon ends: it is 100 wide and sticks out 10 to the left.
    // The amount label uses the same side insets and so stays centred over the fill.
    energy._energyIndicatorFill =
        AddImage(display, "Fill", Stretched(90.f, 18.f, 24.f, 18.f), Skin("bar-fill"), Palette::Blue);
    AddIcon(display, "Icon", Inside(Anchor::Left, {-10.f, 0.f}, Vec2(100.f)), GameArt::Energy);
    energy._energyAmountText = AddLabel(display, "Amount", Stretched(90.f, 4.f, 24.f, 4.f), "", Styles::Number);
}

// Built 10 units right of its stop, at x 8.7 for a stop at -1.3, and inactive until it is needed.
// It hangs under the root, so the scenery's movement does not carry it.
VJChest& AddChest(SceneObject& root, const VJRunParts& run, Ref<Image> topBarGate) {
    SceneObject& object = root.AddChild("Chest", run.ChestPoint + Vec3(ChestWaitDistance, 0.f, 0.f));
    VJChest& chest = object.Add<VJChest>();
    SceneObject& body = object.AddChild("Body");
    body.Add<SpriteRenderer>(GameArt::Chest, ChestSortingOrder);
    SceneObject& lid = body.AddChild("Lid", Vec3(0.f, 0.55f, 0.f));
    lid.Add<SpriteRenderer>(GameArt::ChestLid, ChestSortingOrder + 1);
    // The animator sits on the body and not on the chest's root, because its tracks look for "Lid"
    // among the body's children.
    Animator& animator = body.Add<Animator>();
    animator.AddState(AnimationClip("Closed"));
    // The lid swings past its resting angle, to 38 at 0.25 s, and falls back to 30 by 0.4 s.
    animator.AddState(AnimationClip("Open", 0.4f)
                          .Track("Lid", Animated::Angle, Curve::Smooth({{0.f, 0.f}, {0.25f, 38.f}, {0.4f, 30.f}}))
                          .Track("Lid", Animated::Y, Curve::Smooth({{0.f, 0.f}, {0.4f, 0.2f}})));
    chest._animator = animator;
    // The chest works with the run's canvas, where the top bar is, while the reward lines get the
    // overlay they are shown on.
    chest._gameCanvas = run.GameCanvas->Object().AsRect();
    chest._topBarGateImage = topBarGate;
    object.SetActive(false);
    return chest;
}

// `index` must match the line's place in `UILines`, because the press handler passes it on: the
// line stored at 1 calls `SelectReward(1)`. A mismatch would grant a different reward from the one
// pressed.
VJChestUILine& AddLine(SceneObject& column, int index, VJChestUI& ui, RectTransform& canvas) {
    RectTransform& root = AddPanel(column, "Line" + std::to_string(index), Sized(LineSize.x, LineSize.y));
    VJChestUILine& line = root.Add<VJChestUILine>();
    line.RT = root;
    line._gameCanvas = canvas;
    MakePressable(root, Call(ui, &VJChestUI::SelectReward, index));
    RectTransform& badge = AddWell(root, "IconWell", Inside(Anchor::Left, {20.f, 0.f}, Vec2(200.f)));
    line.ColorBGs.push_back(AddImage(badge, "Colour", Stretched(8.f), Skin("bar-fill"), Palette::Panel));
    line.Icon = AddIcon(badge, "Icon", Stretched(18.f), {});
    // The badge ends 220 from the left, so the text starts at 250. The title takes 14 to 80 from
    // the top and the info starts where it ends.
    line.Title = AddLabel(root, "Title", Stretched(250.f, 14.f, 30.f, 170.f), "", Styles::Heading.Left().OneLine());
    line.Info = AddLabel(root, "Info", Stretched(250.f, 80.f, 30.f, 14.f), "", Styles::Body.Left());
    line.LevelText = AddLabel(badge, "Level", BottomBand(-14.f, 52.f), "", Styles::Small);
    const SignParts tag = AddTag(root, "NewTag", Inside(Anchor::TopLeft, {0.f, -10.f}, {130.f, 60.f}), "NEW");
    // Both tags are kept as objects so that a line can show or hide them whole; only the cost's
    // text changes, so only that label is kept.
    line.NewTag = tag.Root.Object();
    const SignParts cost =
        AddTag(root, "SkillCost", Inside(Anchor::TopRight, {20.f, 16.f}, {120.f, 60.f}), "", Hue::Blue);
    line.SkillCostBG = cost.Root.Object();
    line.SkillCostText = cost.Text;
    line.RareColor = Palette::Blue;
    line.EpicColor = Palette::Purple;
    return line;
}

// The component sits on a root that stays active, and just the popup inside is hidden.
// `_gateExplainer` is copied from the gate manager, so `AddGates` must have run before.
VJChestUI& AddChestPanel(RectTransform& overlay, RectTransform& canvas, const VJRunParts& run) {
    RectTransform& root = AddBox(overlay, "ChestPanel");
    VJChestUI& ui = root.Add<VJChestUI>();
    root.Add<InlineSprites>(std::vector<Sprite>{GameArt::Arrow});
    const PopupParts popup =
        AddPopup(root, "Popup", {.title = "CHOOSE A REWARD", .size = {1000.f, 1140.f}, .hasCloseButton = false});
    RectTransform& column = AddColumn(popup.Body, "Lines", Stretched(), 30.f);
    for (int i = 0; i < 3; ++i)
        ui.UILines[std::size_t(i)] = AddLine(column, i, ui, canvas);
    ui._screen = popup.Root.Object();
    ui._panel = popup.Panel;
    ui._gateExplainer = run.GateManager->GateExplainerUI;
    popup.Root.Object().SetActive(false);
    return ui;
}

// Here the component's own object is hidden, unlike the chest panel, so whoever shows the card
// must activate that object.
VJSkillUnlockedUI& AddSkillUnlocked(RectTransform& overlay) {
    RectTransform& root = AddBox(overlay, "SkillUnlocked");
    VJSkillUnlockedUI& card = root.Add<VJSkillUnlockedUI>();
    AddDimmer(root);
    RectTransform& panel = AddPanel(root, "Panel", Sized(860.f, 1100.f));
    card._container = panel;
    AddRibbon(panel, "Ribbon", At(Anchor::Top, {0.f, 0.f}, {760.f, RibbonHeight}), "NEW SKILL", Hue::Purple);
    // Shares its centre with the icon added after it, so the rays spread 120 units beyond the icon
    // on each side. Move both together.
    AddRays(panel, "Rays", At(Anchor::Top, {0.f, -330.f}, Vec2(520.f)), Palette::Purple);
    card._skillIcon = AddIcon(panel, "Icon", At(Anchor::Top, {0.f, -330.f}, Vec2(280.f)), {});
    card._skillNameText = AddLabel(panel, "Name", TopBand(520.f, 90.f, 40.f), "", Styles::Title.OneLine());
    const SignParts cost = AddTag(panel, "Cost", At(Anchor::Top, {220.f, -220.f}, {130.f, 64.f}), "", Hue::Blue);
    card._energyCostText = cost.Text;
    // The texts stack down to 860 from the top. The button starts at 910, as the panel is 1100
    // high and the button takes the 150 above a margin of 40, so a longer explanation has 50 units
    // to spare.
    card._upgradeInfoText =
        AddLabel(panel, "Info", TopBand(620.f, 70.f, 40.f), "", Styles::Heading.Tinted(Palette::Gold));
    card._upgradeExplanationText = AddLabel(panel, "Explanation", TopBand(700.f, 160.f, 50.f), "", Styles::Body);
    card.Button = AddButton(panel, "ContinueButton", BottomBand(40.f, 150.f, 220.f), {.title = "CONTINUE"}).Control;
    root.Object().SetActive(false);
    return card;
}

// The result and the skill card are siblings under one root. `_victoryDefeatContent` can therefore
// be switched off while the card is still shown.
VJEndUI& AddEndScreen(RectTransform& overlay) {
    RectTransform& root = AddBox(overlay, "EndScreen");
    VJEndUI& end = root.Add<VJEndUI>();
    root.Add<InlineSprites>(std::vector<Sprite>{GameArt::Arrow});
    RectTransform& result = AddBox(root, "Result");
    end._victoryDefeatContent = result.Object();
    AddDimmer(result);
    RectTransform& panel = AddPanel(result, "Panel", Sized(920.f, 1200.f));
    end._content = panel;
    end._resultText = AddLabel(panel, "Result", TopBand(40.f, 130.f), "", Styles::Banner.OneLine());
    end._worldNameText = AddLabel(panel, "World", TopBand(180.f, 70.f), "", Styles::Heading.Tinted(Palette::Sky));
    RectTransform& gates = AddWell(panel, "Gates", TopBand(280.f, 200.f, 60.f));
    // Shares are fractions of the well measured from its bottom left: titles take the upper half
    // and values the lower, with passed gates on the left and the best on the right.
    AddLabel(gates, "PassedTitle", Share({0.f, 0.5f}, {0.5f, 1.f}), "PASSED", Styles::Small.Tinted(Palette::Sky));
    end._gatesPassedText = AddLabel(gates, "Passed", Share({0.f, 0.f}, {0.5f, 0.55f}), "", Styles::Heading);
    AddLabel(gates, "BestTitle", Share({0.5f, 0.5f}, {1.f, 1.f}), "BEST", Styles::Small.Tinted(Palette::Sky));
    end._furthestGateText = AddLabel(gates, "Best", Share({0.5f, 0.f}, {1.f, 0.55f}), "", Styles::Heading);
    AddLabel(panel, "RewardsTitle", TopBand(510.f, 60.f), "REWARDS", Styles::Heading);
    end._rewardsParent = AddRow(panel, "Rewards", TopBand(590.f, 260.f, 30.f), 20.f);
    // A template and not a finished card, since the number of rewards is not known here. Each call
    // adds one card to the parent it is given.
    end._rewardCardTemplate = [](SceneObject& parent) -> VJRewardCard& { return AddRewardCard(parent); };
    end._goldIcon = GameArt::Gold;
    end._diamondIcon = GameArt::Diamond;
    end._victoryColor = Palette::Gold;
    end._defeatColor = Palette::Red;
    end._retryButton =
        AddButton(panel, "RetryButton", BottomBand(50.f, 170.f, 230.f), {.hue = Hue::Yellow, .title = "CONTINUE"})
            .Control;
    // The card is inactive in its own right, so showing the end screen does not bring it up as
    // well.
    end._skillUnlockedUI = AddSkillUnlocked(root);
    root.Object().SetActive(false);
    return end;
}

// Sets only what is known here; `BuildRunScreens` adds the loading screen, settings button and
// bomb card afterwards.
VJFTUEManager& AddTutorial(SceneObject& root, RectTransform& overlay, const VJRunParts& run, VJChestUI& chest) {
    VJFTUEManager& tutorial = root.AddChild("FTUEManager").Add<VJFTUEManager>();
    Image& blocker = AddImage(overlay, "FTUEClickBlocker", Stretched(), {}, Palette::Dimmer.WithAlpha(0.45f));
    // The blocker has no sprite of its own, just a tint, yet it must catch presses to keep them
    // from what lies below while it is active.
    blocker.SetTakesPresses(true);
    blocker.Object().SetActive(false);
    tutorial.FTUEClickBlocker = blocker.Object();
    tutorial.HandTemplate = FeedbackTemplates::TutorialHand(HandOrder);
    tutorial.GameCanvas = overlay;
    tutorial.ChestUI = chest;
    tutorial.GateManager = run.GateManager;
    return tutorial;
}

} // namespace

VJRunScreens BuildRunScreens(SceneObject& root, const VJRunParts& run, Ref<VJLoadingScreen> loading) {
    VJRunScreens screens;
    screens.EnergyManager = root.AddChild("EnergyManager").Add<VJEnergyManager>();
    const Ref<Image> topBarGate = AddTopBar(*run.TopUI);
    AddStats(*run.TopUI);
    AddEnergy(*run.BottomUI);

    RectTransform& overlay = AddScreen(root, "RunOverlay", OverlayOrder);
    screens.Overlay = overlay;
    VJChestManager& chests = root.AddChild("ChestManager").Add<VJChestManager>();
    chests.Chest = AddChest(root, run, topBarGate);
    // The overlay is passed twice, as the panel's parent and as the canvas given to its lines.
    VJChestUI& panel = AddChestPanel(overlay, overlay, run);
    chests.ChestUI = panel;
    panel._chest = chests.Chest->Object();
    screens.ChestManager = chests;
    screens.EndUI = AddEndScreen(overlay);

    // At the same height as the armor and attack counters, on the opposite side.
    screens.SettingsButton =
        AddButton(*run.TopUI, "SettingsButton", Inside(Anchor::TopRight, {24.f, 220.f}, Vec2(100.f)),
                  {.hue = Hue::Slate, .icon = GameArt::Settings})
            .Control;
    VJFTUEManager& tutorial = AddTutorial(root, overlay, run, panel);
    tutorial.LoadingScreen = loading;
    tutorial.SettingsButton = screens.SettingsButton;
    // Set by `BuildSkillBar`, so the bottom bar must be complete before this point.
    tutorial.BombCard = run.SkillManager->_defaultSkillCard;
    screens.FTUEManager = tutorial;
    return screens;
}

} // namespace VJ
