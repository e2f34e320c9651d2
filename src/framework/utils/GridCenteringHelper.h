#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Drune {
using namespace Engine;

/// Pads a grid of a fixed width so that it stands in the middle of a rectangle of any width.
class GridCenteringHelper : public Component {
public:
    static constexpr float GridWidth = 826.f;

    Ref<GridLayout> _grid;
    Ref<RectTransform> _rectTransform;

    void CenterGrid();

private:
    void OnStart() override { CenterGrid(); }
    void OnLateFrame() override;

    Vec2 _centeredSize{0.f};
};

} // namespace Drune
