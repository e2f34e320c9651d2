/*
 * Fills the talents tab and adds what belongs to it elsewhere: a bubble on the tab's button, the
 * refund popup and the tutorial. The tree gets its tables, templates, spacings and an empty scroll
 * view, and no card, column or lock is made here. The refund and the tutorial are components of
 * their own, and only the tree is handed to the main menu.
 */
#include "games/kitbag/scenes/menu/TalentsBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/feedback/FeedbackTemplates.h"
#include "games/kitbag/attention/SharedShine.h"
#include "games/kitbag/config/GameArt.h"
#include "games/kitbag/config/Tables.h"
#include "games/kitbag/scenes/common/Indicators.h"
#include "games/kitbag/scenes/menu/TalentTemplates.h"
#include "games/kitbag/talents/QXSkillTreeConfig.h"
#include "games/kitbag/talents/QXSkillTreeUI.h"
#include "games/kitbag/talents/QXTalentsRefundManager.h"
#include "games/kitbag/tutorial/QXTalentsFTUEManager.h"
#include "widgets/Widgets.h"

namespace Kitbag {
namespace {

constexpr float ColumnSpacing = 44.f;
constexpr int CardSpacing = 60;
constexpr int TreeMargin = 70;
/// Under the tab bar there is no room for the hand, so there it points down from above.
constexpr float HandDownDegrees = 140.f;

void AddScrollView(QXSkillTreeUI& tree, RectTransform& room) {
    RectTransform& viewport = AddBox(room, "TalentTree");
    viewport.Add<ClipMask>();
    // Starts with no height. With its pivot at the bottom, the content grows upwards when it is
    // given one, and its lower edge stays in place.
    RectTransform& content = AddRow(viewport, "Content", BottomBand(0.f, 0.f), ColumnSpacing);
    content.SetPivot(Anchor::Bottom);
    tree._viewPortRect = viewport;
    tree._scrollViewContentParent = content;
    tree._contentLayout = content.Get<LinearLayout>()->SetStretchesChildren(true);
    tree._scrollView = viewport.Add<ScrollView>();
    tree._scrollView->Content = content;

    // The first child of the content, so the columns added later are drawn over it.
    tree._backgroundFill = AddImage(content, "Shade", Stretched(), {}, Palette::Dimmer.WithAlpha(0.55f));
    tree._backgroundFill->Fill = FillMode::FromTop;
    // Without this the row would treat the shade as one more column and make room for it.
    tree._backgroundFill->Object().Add<LayoutElement>(LayoutElement::Options{.isIgnored = true});
}

QXSkillTreeUI& AddTree(const MenuTab& tab) {
    auto& tree = tab.Content.Object().Add<QXSkillTreeUI>();
    tree._config = &QXSkillTreeConfig::Get();
    tree._talentConfig = &Tables::Talents();
    // The room holds the component that owns the shine, and the template passes its material on to
    // the cards.
    tree._cardTemplate = TalentCardTemplate(tab.Room.Add<SharedShine>().GetMaterial());
    tree._lineTemplate = TalentColumnTemplate();
    tree._lockerTemplate = TalentLockTemplate();
    tree._cardSpacing = CardSpacing;
    tree._initialOffset = TreeMargin;
    AddScrollView(tree, tab.Room);
    tree._notificationBubble = AddNotificationBubble(tab.Button.Root, "Bubble", TabBubbleOffset);
    // Comes after the bubble is stored, since the action is made from that field.
    tab.Button.Control.OnClick.Subscribe(&tree, Hiding(tree._notificationBubble));
    return tree;
}

void FillRefundPopup(QXTalentsRefundManager& refund, RectTransform& body, const Action& close) {
    // Shared by the rays and the tokens, which keeps them concentric. The centre is 130 above the
    // body's middle, to leave room for the amount and the button below.
    constexpr Vec2 PictureCentre{0.f, 130.f};
    // The amount's text asks for the token as sprite 3.
    body.Add<InlineSprites>(std::vector<Sprite>{{}, {}, {}, CurrencyIcon(QXCurrencyType::Token)});
    AddRays(body, "Rays", At(PictureCentre, Vec2(520.f)));
    AddIcon(body, "Tokens", At(PictureCentre, {380.f, 304.f}), "kitbag/art/icons/tokens@size3");
    AddLabel(body, "Info", TopBand(0.f, 130.f), Translated("TalentsRefund.Info"));
    refund._talentRefundPopupAmountText =
        AddLabel(body, "Amount", BottomBand(190.f, 130.f), "", Styles::Banner.OneLine());
    // Runs the same action as closing the popup, so the refund manager can't tell collecting from
    // dismissing by the call.
    AddButton(body, "CollectButton", Inside(Anchor::Bottom, Vec2(0.f), {460.f, 150.f}),
              {.title = Translated("TalentsRefund.Collect")}, close);
}

void AddRefund(RectTransform& popups) {
    auto& refund = AddBox(popups, "TalentsRefund").Add<QXTalentsRefundManager>();
    refund._talentConfig = &Tables::Talents();
    refund._researchCosts = QXSkillTreeConfig::Get().ResearchCosts;
    refund._enableDebugLogs = true;
    // Made once and given to both the popup and its button.
    const Action close = Call(refund, &QXTalentsRefundManager::CloseRefundPopup);
    const PopupParts popup = AddPopup(refund.Object(), "Popup",
                                      {.title = Translated("TalentsRefund.Title"), .size = {960.f, 1020.f}}, close);
    FillRefundPopup(refund, popup.Body, close);
    // The root, the dimmer and the panel are stored one by one, so the manager can handle each by
    // itself.
    refund._talentRefundPopup = popup.Root;
    refund._talentRefundPopupClosingBackground = popup.Dimmer.Object();
    refund._talentRefundPopupContent = popup.Panel;
    // Only the popup is switched off. The manager's object above it stays active.
    popup.Root.SetActive(false);
}

void AddTutorial(const MenuStage& stage) {
    auto& tutorial = AddBox(stage.Tutorials, "TalentsTutorial").Add<QXTalentsFTUEManager>();
    // Covers the tutorial's layer, and with it the popups and tabs beneath, so it has to start
    // switched off.
    tutorial._clickBlocker = AddDimmer(tutorial.Object(), "Blocker").Object();
    tutorial._clickBlocker->SetActive(false);
    tutorial.HandTemplate = FeedbackTemplates::TutorialHand(TutorialHandOrder);
    // An empty spot 40 above the middle of the tab's button. It gives the hand its place and
    // angle, and follows the button as its child.
    tutorial._talentsButton = AddBox(stage.Talents.Button.Root, "HandSpot", At({0.f, 40.f}, Vec2(0.f)));
    tutorial._talentsButton->SetLocalRotation(RotationZ(HandDownDegrees));
}

} // namespace

// Needs the finished stage, as the three parts go to different layers of it: the tab's panel, the
// popups and the tutorials.
void BuildTalents(const MenuStage& stage) {
    stage.Menu.SkillTreeUI = AddTree(stage.Talents);
    AddRefund(stage.Popups);
    AddTutorial(stage);
}

} // namespace Kitbag
