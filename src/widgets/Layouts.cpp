/*
 * Makes boxes whose layout component arranges their children, and wraps such a box in a clipped,
 * scrolling root. Both scroll builders work inwards: they make the root, put a column or grid
 * named "Content" under it, and let `MakeScrolling` join the two.
 */
#include "widgets/Layouts.h"

namespace Widgets {
namespace {

ScrollParts MakeScrolling(RectTransform& content, Insets padding) {
    // The root is found as the content's parent, so the content must already hang under it and
    // carry a layout group.
    RectTransform& root = *content.Parent()->AsRect();
    // With the pivot on its top edge the content grows downwards only. The position is zeroed
    // after the pivot moves, so that its top meets the root's.
    content.SetPivot(Anchor::Top).SetAnchoredPosition(Vec2(0.f));
    content.Get<LayoutGroup>()->SetPadding(padding);
    content.Add<SizeFitter>(Fit::Height);
    root.Add<ClipMask>();
    auto& view = root.Add<ScrollView>();
    view.Content = content;
    return {root, view, content};
}

} // namespace

RectTransform& AddRow(SceneObject& parent, std::string name, const Spot& spot, float spacing, Vec2 alignment) {
    auto& layout = AddBox(parent, std::move(name), spot).Add<HorizontalLayout>();
    return layout.SetSpacing(spacing).SetAlignment(alignment).GetRect();
}

RectTransform& AddColumn(SceneObject& parent, std::string name, const Spot& spot, float spacing, Vec2 alignment) {
    auto& layout = AddBox(parent, std::move(name), spot).Add<VerticalLayout>();
    return layout.SetSpacing(spacing).SetAlignment(alignment).GetRect();
}

RectTransform& AddGrid(SceneObject& parent, std::string name, const Spot& spot, const GridShape& shape) {
    auto& layout = AddBox(parent, std::move(name), spot).Add<GridLayout>();
    layout.SetCellSize(shape.cell).SetColumns(shape.columns).SetSpacing(shape.spacing).SetAlignment(Anchor::Top);
    return layout.GetRect();
}

RectTransform& FitHeight(RectTransform& group) {
    return group.Add<SizeFitter>(Fit::Height).GetRect();
}

ScrollParts AddScrollList(SceneObject& parent, std::string name, const Spot& spot, float spacing, Insets padding) {
    RectTransform& root = AddBox(parent, std::move(name), spot);
    // The band starts with no height of its own; the size fitter gives it one from the items.
    return MakeScrolling(AddColumn(root, "Content", TopBand(0.f, 0.f), spacing, Anchor::Top), padding);
}

ScrollParts AddScrollGrid(SceneObject& parent, std::string name, const Spot& spot, const GridShape& shape,
                          Insets padding) {
    RectTransform& root = AddBox(parent, std::move(name), spot);
    return MakeScrolling(AddGrid(root, "Content", TopBand(0.f, 0.f), shape), padding);
}

} // namespace Widgets
