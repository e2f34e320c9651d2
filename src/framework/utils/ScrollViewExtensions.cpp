/*
 * Finds the anchored position that brings a child to the content's present place in the view, then
 * sets it or tweens to it.
 */
#include "framework/utils/ScrollViewExtensions.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Layout.h"

namespace Drune {
namespace {

constexpr float SnapDuration = 0.4f;

Vec2 SnappedPosition(const ScrollView& scroller, const Transform& child, Vec2 offset) {
    const RectTransform& content = *scroller.Content;
    const auto inView = [&](const Transform& object) {
        return Vec2(scroller.Object().InverseTransformPoint(object.Position()));
    };
    // With no offset, content at y 0 and a child at -250 give 250. In content 1000 high and a view
    // of 400, a child at -700 would give 700 but is held to 600, where the content ends.
    const Vec2 snapped = glm::min(offset + inView(content) - inView(child), content.Size() - scroller.View().Size());
    const Vec2 present = content.AnchoredPosition();
    // An axis that does not scroll keeps its present position.
    return {scroller.IsHorizontal ? snapped.x : present.x, scroller.IsVertical ? snapped.y : present.y};
}

} // namespace

void ScrollViewExtensions::SnapTo(Ref<ScrollView> scroller, ObjectRef child, Vec2 offset, bool tween) {
    // The positions and sizes read next depend on the layout, so pending changes must be applied
    // first.
    Layout::RebuildAll();
    const Vec2 position = SnappedPosition(*scroller, *child, offset);
    if (tween)
        AnchoredMoveTo(scroller->Content, position, SnapDuration)
            .With(Ease::OutCubic)
            .RealTime()
            .OwnedBy(scroller.Get());
    else
        scroller->Content->SetAnchoredPosition(position);
}

} // namespace Drune
