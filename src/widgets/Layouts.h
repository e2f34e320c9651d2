#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "widgets/Spot.h"

// Each of these places its children itself: give them `Sized` spots.
namespace Widgets {

RectTransform& AddRow(SceneObject& parent, std::string name, const Spot& spot, float spacing = 24.f,
                      Vec2 alignment = Anchor::Center);
RectTransform& AddColumn(SceneObject& parent, std::string name, const Spot& spot, float spacing = 24.f,
                         Vec2 alignment = Anchor::Center);

struct GridShape {
    Vec2 cell{200.f};
    /// 0 means as many as fit.
    int columns = 0;
    Vec2 spacing{20.f};
};

RectTransform& AddGrid(SceneObject& parent, std::string name, const Spot& spot, const GridShape& shape);
/// Keeps a column or grid as high as its children need, as one inside a scroll list must be.
RectTransform& FitHeight(RectTransform& group);

struct ScrollParts {
    RectTransform& Root;
    ScrollView& View;
    /// The parent of the items. It grows with them.
    RectTransform& Content;
};

ScrollParts AddScrollList(SceneObject& parent, std::string name, const Spot& spot, float spacing = 24.f,
                          Insets padding = Insets::All(20.f));
ScrollParts AddScrollGrid(SceneObject& parent, std::string name, const Spot& spot, const GridShape& shape,
                          Insets padding = Insets::All(20.f));

} // namespace Widgets
