/*
 * Builds the tutorial's popup and arrow in code and offers both as templates. Each builder adds a
 * root box, puts the component on it, then creates the child widgets and stores references to them
 * in the component's fields. The component relies on those fields, so a new child must be wired up
 * here too.
 */
#include "games/road_duel/scenes/TutorialTemplates.h"

#include "engine/tween/Tweens.h"
#include "games/road_duel/Namespaces.h"
#include "games/road_duel/scenes/MenuArt.h"
#include "games/road_duel/tutorial/RQFTUEArrow.h"
#include "games/road_duel/tutorial/RQFTUEPopup.h"
#include "widgets/Widgets.h"

namespace RQ {
namespace {

constexpr Vec2 ArrowSize{110.f, 140.f};

RQFTUEPopup& AddPopup(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "FTUEPopup");
    RQFTUEPopup& popup = root.Add<RQFTUEPopup>();
    // Invisible, yet it takes presses over the whole stretched area, so they do not reach what
    // lies beneath it.
    Image& cover = AddImage(root, "Background", Stretched(), {}, Colors::Clear);
    cover.SetTakesPresses(true);
    popup.Background = cover;
    RectTransform& hero = AddIcon(root, "HeroIcon", Inside(Anchor::BottomLeft, {10.f, 300.f}, Vec2(340.f)),
                                  MenuArt::Portrait(RQTheme::Medieval))
                              .GetRect();
    popup._heroIcon = hero;
    const SignParts bubble = AddSpeech(root, "TalkBubble", Inside(Anchor::BottomRight, {30.f, 560.f}, {700.f, 300.f}));
    popup._talkBubble = bubble.Root;
    popup._talkText = bubble.Text;
    return popup;
}

RQFTUEArrow& AddArrow(SceneObject& parent) {
    RectTransform& root = AddBox(parent, "FTUEArrow", At({0.f, 0.f}, Vec2(0.f)));
    RQFTUEArrow& arrow = root.Add<RQFTUEArrow>();
    // The root is a point without size and the picture sits 70 above it, half of the arrow's
    // height of 140.
    Image& picture = AddIcon(root, "Picture", At({0.f, ArrowSize.y / 2.f}, ArrowSize), Skin("arrow"), Palette::Gold);
    picture.GetRect().SetLocalRotation(glm::angleAxis(glm::radians(-90.f), Forward));
    // Only the picture bounces, between 70 and 110 above the root, so the root can be moved
    // without a clash with this tween. Real time keeps it going while game time stands still.
    LocalMoveYTo(picture.GetRect(), ArrowSize.y / 2.f + 40.f, 0.5f).Forever(Loop::BackAndForth).RealTime();
    arrow.Rect = root;
    return arrow;
}

} // namespace

Template<RQFTUEPopup> FTUEPopupTemplate() {
    return &AddPopup;
}

Template<RQFTUEArrow> FTUEArrowTemplate() {
    return &AddArrow;
}

} // namespace RQ
