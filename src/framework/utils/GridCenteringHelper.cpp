/*
 * Splits the width that the grid leaves over into equal side paddings, and repeats this when the
 * rectangle's size changes.
 */
#include "framework/utils/GridCenteringHelper.h"

namespace Drune {

void GridCenteringHelper::CenterGrid() {
    _centeredSize = _rectTransform->Size();
    Insets padding = _grid->Padding();
    // A width of 1026 leaves 200, so 100 a side; a rectangle narrower than the grid gets 0.
    padding.Left = padding.Right = float(RoundToInt(std::max((_centeredSize.x - GridWidth) / 2.f, 0.f)));
    _grid->SetPadding(padding);
}

void GridCenteringHelper::OnLateFrame() {
    if (_rectTransform->Size() != _centeredSize)
        CenterGrid();
}

} // namespace Drune
