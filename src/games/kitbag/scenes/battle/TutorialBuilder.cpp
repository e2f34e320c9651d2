/*
 * Builds all that the tutorial shows and wires it to one QXFTUEManager: a hand, a line and
 * highlights on the board, a glow on the battle button, an info text and the how-to-play popup.
 * Most of it starts out hidden and waits for the manager. Board hints hang on the tutorial's root,
 * in the world, while the text and popup go on a screen of their own. The battle's buttons must
 * exist before this runs, because they are looked up here.
 */
#include "games/kitbag/scenes/battle/TutorialBuilder.h"

#include "engine/core/Strings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/feedback/ButtonGlowEffect.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/kitbag/bag/QXBuyButton.h"
#include "games/kitbag/bag/QXGrid.h"
#include "games/kitbag/language/QXDynamicTranslator.h"
#include "games/kitbag/tutorial/QXFTUEManager.h"
#include "games/kitbag/tutorial/QXHowToPlayPanel.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

/// Sorting orders in the world, over every piece.
constexpr int HighlightOrder = 500;
// One above the highlights and one below the hand, so the hand is drawn over the line and the line
// over the marked cells.
constexpr int LineOrder = 501;
constexpr int HandOrder = 502;

constexpr float PageHeight = 384.f;
// With the gap, pages start 400 apart: the three tops lie at 0, 400 and 800, and the last page
// ends at 1184.
constexpr float PageGap = 16.f;
constexpr float ButtonGlow = 0.45f;

// Given to the manager as a function, so a hand is made when one is wanted and not while the scene
// is built.
SceneObject& AddWorldHand(SceneObject& parent) {
    SceneObject& hand = parent.AddChild("SlidingHand");
    hand.SetLocalScale(0.8f);
    hand.Add<SpriteRenderer>("framework/art/hand@frame0", HandOrder);
    return hand;
}

LineRenderer& AddLine(SceneObject& parent) {
    LineRenderer& line = parent.AddChild("Line").Add<LineRenderer>();
    line.Texture = "kitbag/art/tutorial/dash";
    line.Width = 0.7f;
    line.IsTiled = true;
    line.SortingOrder = LineOrder;
    // Just the line's component is switched off here, whereas the highlights have their whole
    // object made inactive.
    line.SetEnabled(false);
    return line;
}

// The marker is one cell wide and as many cells high as asked, so 2 gives a upright pair. Slicing
// stretches it to that size without distorting its border.
SceneObject& AddHighlight(SceneObject& parent, std::string name, Color color, int cells) {
    SceneObject& highlight = parent.AddChild(std::move(name));
    highlight.Add<SpriteRenderer>("kitbag/art/tutorial/target", HighlightOrder, color)
        .SetSliced(Vec2(1, cells) * QXGrid::CellSize);
    highlight.SetActive(false);
    return highlight;
}

// The number at the end of a highlight's name is its height in cells; white and blue each come in
// both sizes.
void AddBoardHints(SceneObject& root, QXFTUEManager& tutorial) {
    tutorial.WorldHandTemplate = AddWorldHand;
    tutorial.Line = AddLine(root);
    tutorial._whiteHighlight1 = AddHighlight(root, "WhiteHighlight1", Colors::White, 1);
    tutorial._whiteHighlight2 = AddHighlight(root, "WhiteHighlight2", Colors::White, 2);
    tutorial._blueHighlight1 = AddHighlight(root, "BlueHighlight1", Palette::Player, 1);
    tutorial._blueHighlight2 = AddHighlight(root, "BlueHighlight2", Palette::Player, 2);
}

// Needs the SettingsButton under the HUD, and both the summon and the start button stored on the
// game. Their pointers are followed at once and without a check, so BuildSummonButton has to come
// first.
void AddButtonHints(const BattleStage& stage, QXFTUEManager& tutorial) {
    tutorial.HandTemplate = FeedbackTemplates::TutorialHand(BattleLayout::TutorialOrder);
    tutorial.GameCanvas = stage.Hud;
    tutorial.SettingsButton = stage.Hud.Find("SettingsButton")->Get<Button>();
    tutorial.SummonButton = stage.Game._buyButton->_button->GetRect();
    tutorial.BattleButton = stage.Game.StartButton->GetRect();
    tutorial.BattleButtonGlow = tutorial.BattleButton->Add<ButtonGlowEffect>();
    tutorial.BattleButtonGlow->_image = tutorial.BattleButton->GetInChildren<Image>();
    tutorial.BattleButtonGlow->_glow = ButtonGlow;
}

void AddInfoText(SceneObject& screen, QXFTUEManager& tutorial) {
    RectTransform& plate = AddPanel(screen, "InfoText", At({0.f, 470.f}, {980.f, 220.f}));
    // Without this the plate could swallow presses meant for whatever lies beneath it.
    plate.Get<Graphic>()->SetTakesPresses(false);
    tutorial.InfoText = plate;
    tutorial.InfoTextTranslator =
        AddTranslated<QXDynamicTranslator>(plate, "Text", Stretched(48.f, 24.f, 48.f, 36.f), "", Styles::Heading);
    plate.SetActive(false);
}

// The name leads to both the art and the texts: Pack gives the picture how-to-pack and the keys
// HowToPlay.Pack.Title and HowToPlay.Pack.Text. Renaming a page means renaming those too. The
// picture ends at 482 from the left and the words start at 504.
SceneObject& AddPage(SceneObject& body, int index, const std::string& name, Color accent) {
    RectTransform& page = AddWell(body, name, TopBand(float(index) * (PageHeight + PageGap), PageHeight));
    AddIcon(page, "Picture", Inside(Anchor::Left, {18.f, 0.f}, {464.f, 348.f}),
            "kitbag/art/menu/how-to-" + ToLower(name));
    RectTransform& words = AddBox(page, "Words", Stretched(504.f, 36.f, 24.f, 24.f));
    const std::string key = "HowToPlay." + name;
    AddLabel(words, "Title", TopBand(0.f, 80.f), Translated(key + ".Title"), Styles::Title.Tinted(accent).OneLine());
    AddLabel(words, "Text", Stretched(0.f, 88.f, 0.f, 0.f), Translated(key + ".Text"));
    page.SetActive(false);
    return page;
}

// The popup has no close button, so its Continue button is handed to the manager as the way
// onward. The pages start hidden one by one, which lets the panel bring them in separately.
void AddHowToPlay(SceneObject& screen, QXFTUEManager& tutorial) {
    const PopupParts popup =
        AddPopup(screen, "HowToPlay",
                 {.title = Translated("HowToPlay.Title"), .size = {1000.f, 1540.f}, .hasCloseButton = false});
    // The whole popup shrinks away, and the dimmer's edges must not come into view meanwhile.
    popup.Dimmer.GetRect().Stretch(-20000.f);
    QXHowToPlayPanel& pages = popup.Root.Add<QXHowToPlayPanel>();
    pages._panel1 = AddPage(popup.Body, 0, "Pack", Palette::Gold);
    pages._panel2 = AddPage(popup.Body, 1, "Merge", Palette::Green);
    pages._panel3 = AddPage(popup.Body, 2, "Send", Palette::Blue);
    const ButtonParts next = AddButton(popup.Body, "ContinueButton", Inside(Anchor::Bottom, {0.f, 8.f}, {560.f, 150.f}),
                                       {.title = Translated("HowToPlay.Continue"), .fontSize = 58.f});
    tutorial.HowToPlayPanel = popup.Root;
    tutorial.HowToPlayContinueButton = next.Control;
    tutorial.HowToPlayContinueText = next.Title->Object();
    popup.Root.SetActive(false);
}

} // namespace

// The manager is made first, since each helper fills in some of its fields.
void BuildTutorial(const BattleStage& stage) {
    SceneObject& root = stage.Root.AddChild("Tutorial");
    QXFTUEManager& tutorial = root.Add<QXFTUEManager>();
    RectTransform& screen = AddScreen(root, "Screen", BattleLayout::TutorialOrder);
    AddBoardHints(root, tutorial);
    AddButtonHints(stage, tutorial);
    AddInfoText(screen, tutorial);
    AddHowToPlay(screen, tutorial);
}

} // namespace Kitbag
