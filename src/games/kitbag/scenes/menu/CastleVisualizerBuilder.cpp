/*
 * Stacks the castle's picture over a pill with its totals, and returns the component with its
 * references set.
 */
#include "games/kitbag/scenes/menu/CastleVisualizerBuilder.h"

#include "games/kitbag/config/Tables.h"
#include "widgets/Panels.h"

namespace Kitbag {

QXCastleVisualizer& BuildCastleVisualizer(SceneObject& parent, const Spot& spot) {
    constexpr float LineHeight = 88.f;
    RectTransform& root = AddBox(parent, "CastleVisualizer", spot);
    auto& visualizer = root.Add<QXCastleVisualizer>();
    // Only the address is kept, so the table has to outlive the visualizer.
    visualizer._unitConfig = &Tables::Units();

    // The picture stops 104 above the bottom: 88 for the pill and a gap of 16.
    RectTransform& stage = AddBox(root, "Stage", Stretched(0.f, 0.f, 0.f, LineHeight + 16.f));
    // The negative inset lets the rays spread 70 beyond the stage on each side.
    AddRays(stage, "Rays", Stretched(-70.f), Palette::Sky.WithAlpha(0.45f));
    visualizer._castleImage = AddIcon(stage, "Castle", Stretched(10.f), "kitbag/art/castle/icons/Castle");

    RectTransform& pill = AddPill(root, "Totals", BottomBand(0.f, LineHeight, 10.f));
    visualizer._indicatorText = AddLabel(pill, "Text", Stretched(20.f, 4.f, 20.f, 4.f), "", Styles::Number.Sized(52.f));
    visualizer._indicatorText->SetSprites({"kitbag/art/icons/attack", "kitbag/art/icons/health"});
    return visualizer;
}

} // namespace Kitbag
