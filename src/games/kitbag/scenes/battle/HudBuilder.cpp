/*
 * Builds the battle's heads-up display and the popup for leaving the run. Each helper creates
 * widgets under the hud, or under the popup layer for the settings and the leave dialog, and
 * stores the references in QXGameManager or in a component that the manager points to. From then
 * on control runs the other way: buttons call the manager's methods, and the manager and its
 * components switch the stored widgets on and off. Whatever belongs to a passing situation, such
 * as warnings, the boss bar or banners, starts hidden, disabled, scaled to nothing or off the
 * screen.
 */
#include "games/kitbag/scenes/battle/HudBuilder.h"

#include "engine/render/ParticleSystem.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/run/QXEnemyPowerDebug.h"
#include "games/kitbag/run/QXInfoPanel.h"
#include "games/kitbag/run/QXProgressBar.h"
#include "games/kitbag/run/QXSaveManager.h"
#include "games/kitbag/run/QXWaveClearedUI.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/common/SettingsPopup.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

Sprite Icon(const std::string& name) {
    return "kitbag/art/icons/" + name;
}

// The flying icons land on the counter's own icon, so the counter needs a child named "Icon".
// Renaming that child breaks the lookup here.
UIParticleEntry AddFlightTarget(SceneObject& hud, QXCurrencyType currency, UIParticleType icons, float x) {
    QXCurrencyUI& counter = AddCurrencyCounter(hud, currency, At(Anchor::Top, {x, -64.f}, CurrencyCounterSize));
    return {icons, CurrencyIcon(currency), counter.Object().Find("Icon")->AsRect()};
}

/// In the middle: during the preparation the castle reaches into the left corner.
void AddCounters(const BattleStage& stage) {
    FeedbackTemplates::AddIconFlights(
        stage.Root,
        {AddFlightTarget(stage.Hud, QXCurrencyType::Gold, UIParticleType::Gold, -122.f),
         AddFlightTarget(stage.Hud, QXCurrencyType::Diamond, UIParticleType::Diamond, 138.f)},
        BattleLayout::IconFlightOrder);
}

// The name is also the end of the translation key: "HardWave" reads its text from
// "InGame.HardWave".
SceneObject& AddWaveWarning(SceneObject& warnings, const std::string& name, const std::string& icon, Hue hue) {
    const SignParts tag = AddTag(warnings, name, Sized(190.f, 60.f), Translated("InGame." + name), hue);
    // Leaves room for the icon. That is 76 wide and centred 12 from the left edge, so it reaches
    // 50 into the tag and hangs 26 outside.
    tag.Text.GetRect().Stretch(52.f, 4.f, 12.f, 8.f);
    AddIcon(tag.Root, "Icon", At(Anchor::Left, {12.f, 2.f}, Vec2(76.f)), Icon(icon));
    tag.Root.SetActive(false);
    return tag.Root;
}

void AddWaveProgress(SceneObject& hud, QXGameManager& game) {
    const BarParts bar = AddProgressBar(hud, "WaveBar", At(Anchor::Top, {0.f, -212.f}, {446.f, 42.f}));
    bar.Fill.SetFillAmount(0.f);
    QXProgressBar& progress = bar.Root.Add<QXProgressBar>();
    progress._fill = bar.Fill;
    progress._waveTextTranslator = AddTranslated<QXDynamicTranslator>(
        hud, "WaveText", At(Anchor::Top, {0.f, -154.f}, {446.f, 72.f}), "InGame.Wave", Styles::Heading.OneLine());
    // A sensible text until the first real wave values arrive, since the format has places to
    // fill.
    progress._waveTextTranslator->SetFormatValues({1, 1});
    game.ProgressBar = progress;

    // The bar ends 223 right of the middle. The column starts at 364 - 95 = 269 and its icons
    // reach back to 243, so the two do not touch. Two tags and the gap take 60 + 16 + 60 = 136 of
    // its 140.
    RectTransform& warnings =
        AddColumn(hud, "Warnings", At(Anchor::Top, {364.f, -245.f}, {190.f, 140.f}), 16.f, Anchor::Top);
    game._hardWaveIndicator = AddWaveWarning(warnings, "HardWave", "skull", Hue::Red);
    game._bossWaveIndicator = AddWaveWarning(warnings, "BossWave", "boss", Hue::Purple);
}

HealthBar& AddBossBar(SceneObject& hud) {
    const BarParts bar =
        AddProgressBar(hud, "BossBar", At(Anchor::Top, {0.f, -290.f}, {446.f, 56.f}), Palette::Enemy, "");
    // The trail has to look exactly like the fill to show only as a strip beyond its end, so it
    // copies the sprite, the rect and the detail scale.
    Image& trail = AddImage(*bar.Fill.Object().Parent(), "Trail", {}, bar.Fill.GetSprite());
    trail.GetRect().CopyRectFrom(bar.Fill.GetRect());
    trail.DetailScale = bar.Fill.DetailScale;
    // Takes over the fill's place in the child list and so pushes the fill one further. With the
    // fill at 1, the trail becomes 1 and the fill 2, which draws the fill on top.
    trail.Object().SetSiblingIndex(bar.Fill.Object().SiblingIndex());
    AddIcon(bar.Root, "Icon", At(Anchor::Left, {-6.f, 2.f}, Vec2(92.f)), Icon("boss"));

    HealthBar& health = bar.Root.Add<HealthBar>();
    health._bufferImage = trail;
    health._foregroundImage = bar.Fill;
    health._healthText = bar.Text;
    bar.Root.SetActive(false);
    return health;
}

void AddEnemyPowerLabel(SceneObject& hud) {
    Label& label = AddLabel(hud, "EnemyPower", At(Anchor::Top, {0.f, -360.f}, {446.f, 56.f}), "", Styles::Small);
    label.Object().Add<QXEnemyPowerDebug>().Text = label;
    // Hidden from the start. Something else has to activate the object before the number can be
    // seen.
    label.Object().SetActive(false);
}

// Returns the text and not the plate. AddInfoPanel gets the plate as the text's parent, so the
// label must remain a direct child of it.
Label& AddInfoPlate(SceneObject& panel, std::string name, float width) {
    RectTransform& plate = AddPanel(panel, std::move(name), Sized(width, 140.f));
    // The plate lies over the battlefield, and presses should go through to what is beneath.
    plate.Get<Graphic>()->SetTakesPresses(false);
    return AddLabel(plate, "Text", Stretched(40.f, 20.f, 40.f, 28.f), "", Styles::Number);
}

QXInfoPanel& AddInfoPanel(SceneObject& hud) {
    RectTransform& root = AddBox(hud, "InfoPanel", At({0.f, 450.f}, {1040.f, 140.f}));
    // Placed on the common root so that both texts share one set of pictures. Their positions are
    // part of the contract with those texts: attack 0, health 1, clock 2.
    root.Add<InlineSprites>(std::vector{Icon("attack"), Icon("health"), Icon("clock")});
    QXInfoPanel& panel = root.Add<QXInfoPanel>();
    panel._itemInfoText = AddInfoPlate(root, "Item", 1040.f);
    panel._soldierInfoText = AddInfoPlate(root, "Soldier", 760.f);
    // The two plates share one box, so the panel needs hold of each to show the right one. Only
    // the root is hidden here.
    panel._itemBG = panel._itemInfoText->Object().Parent();
    panel._soldierBG = panel._soldierInfoText->Object().Parent();
    root.SetActive(false);
    return panel;
}

void AddStartButton(SceneObject& hud, QXGameManager& game) {
    game.StartButton = AddButton(hud, "BattleButton", BattleLayout::StartButtonSpot,
                                 {.title = Translated("InGame.Battle")}, Call(game, &QXGameManager::StartBattle))
                           .Control;
    // Visible but dead at first. The manager decides when a battle may start.
    game.StartButton->SetInteractable(false);
    // Low and wide, so that it leaves the tile on the board in sight.
    const Spot alertSpot = At(Anchor::Bottom, {152.f, 244.f}, {720.f, 88.f});
    game._emptyCellAlert = AddSpeech(hud, "EmptyCellAlert", alertSpot, Translated("InGame.EmptyCellAlert")).Root;
    RectTransform& tail = *game._emptyCellAlert->Find("Tail")->AsRect();
    // The bubble stands 152 right of the middle, and its tail should still point at the button.
    // With a button offset of 0 the tail moves to -152 within the bubble. Its height is kept.
    tail.SetAnchoredPosition({BattleLayout::StartButtonSpot.Offset.x - alertSpot.Offset.x, tail.AnchoredPosition().y});
    game._emptyCellAlert->SetActive(false);
}

// The side is -1 for left and 1 for right. It places the cannon 380 from the middle and tilts it
// inward: 75 degrees on the left, 105 on the right, where 90 is straight up.
ParticleSystem& AddConfetti(SceneObject& banner, const std::string& shape, float side) {
    RectTransform& cannon = AddBox(banner, "Confetti", At({side * 380.f, 0.f}, Vec2(0.f)));
    return cannon.Add<ParticleSystem>(
        ParticleSettings{.sprite = "kitbag/art/effects/confetti@" + shape,
                         .burst = 16,
                         .direction = 90.f + side * 15.f,
                         .spread = 90.f,
                         .lifetime = {1.2f, 1.9f},
                         .speed = {600.f, 1500.f},
                         .size = {26.f, 44.f},
                         .angle = {0.f, 360.f},
                         .spin = {-400.f, 400.f},
                         .gravity = 1300.f,
                         .drag = 2.f,
                         .colors = {Palette::Gold, Palette::Green, Palette::Blue, Palette::Purple, Palette::Red},
                         .playOnWake = false});
}

void AddWaveClearedBanner(SceneObject& hud, QXGameManager& game) {
    RectTransform& root = AddBox(hud, "WaveCleared", At({0.f, 580.f}, {820.f, RibbonHeight}));
    // Two sides with two shapes each make four systems of 16 pieces, 64 in all. The manager keeps
    // them in a list of its own and has to start them, as they do not play on waking.
    for (const float side : {-1.f, 1.f})
        for (const char* shape : {"strip", "curl"})
            game._waveClearedParticles.emplace_back(AddConfetti(root, shape, side));
    game._waveClearedUI = root.Add<QXWaveClearedUI>();
    game._waveClearedUI->_text =
        AddRibbon(root, "Banner", Stretched(), Translated("InGame.WaveCleared"), Hue::Green).Root;
    // Hidden by scale instead of being deactivated, so that it can grow into view. The root keeps
    // its normal scale, and the confetti with it.
    game._waveClearedUI->_text->SetLocalScale(0.f);
}

/// It rests just off the left edge, and slides in by its own width.
RectTransform& AddSavedBanner(SceneObject& hud) {
    // The centre is at -180 and the width 360, so it spans -360 to 0. Change one and the other has
    // to follow, or an edge peeks into the screen.
    RectTransform& banner = AddBox(hud, "GameSaved", At(Anchor::Left, {-180.f, 440.f}, {360.f, 72.f}));
    RectTransform& pill = AddPill(banner, "Pill", Stretched(20.f, 0.f, 4.f, 0.f));
    AddIcon(pill, "Icon", Inside(Anchor::Left, {16.f, 0.f}, Vec2(48.f)), Skin("check"));
    AddLabel(pill, "Text", Stretched(72.f, 4.f, 20.f, 4.f), Translated("InGame.GameSaved"), Styles::Small.OneLine());
    return banner;
}

void AddLeavePopup(SceneObject& screen, QXGameManager& game) {
    // Closing the popup and pressing the stay button are the same action, so there is one way back
    // into the run.
    const Action stay = Call(game, &QXGameManager::CloseMainMenuPopup);
    const PopupParts popup = AddPopup(
        screen, "Leave", {.title = Translated("InGame.Leave.Title"), .size = {860.f, 720.f}, .hue = Hue::Red}, stay);
    AddIcon(popup.Body, "Picture", TopBand(0.f, 220.f), Icon("defeat"));
    AddLabel(popup.Body, "Question", TopBand(235.f, 150.f, 40.f), Translated("InGame.Leave.Question"));
    RectTransform& row = AddRow(popup.Body, "Buttons", BottomBand(0.f, 140.f));
    AddButton(row, "ConfirmButton", Sized(350.f, 140.f), {.hue = Hue::Red, .title = Translated("InGame.Leave.Confirm")},
              Call(game, &QXGameManager::OnReturnToMainMenuClicked));
    AddButton(row, "StayButton", Sized(350.f, 140.f), {.title = Translated("InGame.Leave.Stay")}, stay);
    game._mainMenuPopupBG = popup.Dimmer.Object();
    game._mainMenuPopupContent = popup.Panel;
    // Dimmer and panel are stored and hidden separately, as in the revive popup, so both have to
    // be switched on to show the dialog.
    game._mainMenuPopupBG->SetActive(false);
    game._mainMenuPopupContent->SetActive(false);
}

void AddSettings(const BattleStage& stage) {
    const ButtonParts pause =
        AddButton(stage.Hud, "SettingsButton", Inside(Anchor::TopRight, {24.f, 18.f}, Vec2(104.f)),
                  {.hue = Hue::Slate, .icon = Icon("pause")});
    // The extra row gets a leave button of its full size. It only opens the leave dialog, and the
    // run ends from there. The stage is captured by reference, so the callback may only run while
    // the stage exists.
    AddSettingsPopup(stage.Popups, pause.Control, [&stage](RectTransform& row) {
        AddButton(row, "LeaveButton", Sized(row.Size().x, row.Size().y),
                  {.hue = Hue::Red, .title = Translated("InGame.Leave"), .icon = Icon("home")},
                  Call(stage.Game, &QXGameManager::OpenMainMenuPopup));
    });
    AddLeavePopup(stage.Popups, stage.Game);
}

} // namespace

// The manager's SaveManager must be set before this runs, because the saved banner is handed to
// it.
void BuildHud(const BattleStage& stage) {
    QXGameManager& game = stage.Game;
    AddCounters(stage);
    AddWaveProgress(stage.Hud, game);
    game.BossHealthBar = AddBossBar(stage.Hud);
    AddEnemyPowerLabel(stage.Hud);
    game.SaveManager->_gameSavedText = AddSavedBanner(stage.Hud);
    game.InfoPanel = AddInfoPanel(stage.Hud);
    AddStartButton(stage.Hud, game);
    AddWaveClearedBanner(stage.Hud, game);
    AddSettings(stage);
}

} // namespace Kitbag
