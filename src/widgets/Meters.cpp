/*
 * Builds counters and progress bars out of pills, images and labels, sized from the height that
 * the root has once its spot is applied. A token counter is a plain counter whose icon and label
 * are then handed to an inventory visualizer.
 */
#include "widgets/Meters.h"

#include "framework/resources/GlobalInventory.h"
#include "framework/resources/UIInventoryVisualizer.h"

namespace Widgets {
namespace {

constexpr float IconOversize = 1.2f;
/// At the size at which the skins were drawn.
constexpr float FillInset = 6.f;

/// Scales a capsule's round ends to its height.
float RoundEnds(Image& capsule) {
    // Sets the scale and also returns it, so that a caller can shrink other measures alike. A
    // capsule 48 high whose sprite canvas is 96 high gets 0.5.
    return capsule.DetailScale = capsule.GetRect().Size().y / capsule.GetSprite().CanvasSize().y;
}

} // namespace

CounterParts AddCounter(SceneObject& parent, std::string name, const Spot& spot, Sprite icon, const Caption& value) {
    RectTransform& root = AddPill(parent, std::move(name), spot);
    const float height = root.Size().y;
    RoundEnds(*root.Get<Image>());
    // At a height of 64 the icon is 76.8 across and centred 25.6 from the left end, so it sticks
    // out by 12.8.
    const Spot iconSpot = At(Anchor::Left, {height * 0.4f, 0.f}, Vec2(height * IconOversize));
    const Spot valueSpot = Stretched(height, 0.f, height * 0.25f, 0.f);
    return {root, AddIcon(root, "Icon", iconSpot, icon),
            AddLabel(root, "Value", valueSpot, value, Styles::Number.Sized(height * 0.68f))};
}

CounterParts AddTokenCounter(SceneObject& parent, std::string name, const Spot& spot, Drune::GlobalInventory& wallet) {
    using namespace Drune::ResourceSystem;
    // The token may be unset; the counter is then made with an empty sprite.
    const ResourceConfig* token = wallet._upgradeTokenResource.Get();
    const CounterParts counter = AddCounter(parent, std::move(name), spot, token ? token->Icon : Sprite());
    // Bound to the wallet's own inventory rather than by tag, so that no second inventory is ever added in.
    UIInventoryVisualizer& view = counter.Root.Add<UIInventoryVisualizer>();
    view.Inventories = {wallet._globalInventory};
    view.useAbbreviation = true;
    ResourceUIEntry& row = view.allResourceUIEntries.emplace_back();
    row.IconImage = counter.Icon;
    row.TextObject = counter.Value;
    row.ConfigRef = wallet._upgradeTokenResource;
    return counter;
}

BarParts AddProgressBar(SceneObject& parent, std::string name, const Spot& spot, Color color, const Caption& text) {
    Image& back = AddImage(parent, std::move(name), spot, Skin("bar-back"));
    RectTransform& root = back.GetRect();
    // `RoundEnds` scales the back as a side effect here; at a scale of 0.5 the inset becomes 3.
    Image& fill = AddImage(root, "Fill", Stretched(FillInset * RoundEnds(back)), Skin("bar-fill"), color);
    RoundEnds(fill);
    // A bar 48 high gives 31.68, unless the smallest font size is larger.
    const float fontSize = std::max(root.Size().y * 0.66f, Label::DefaultMinFontSize);
    return {root, fill,
            AddLabel(root, "Text", Stretched(12.f, -8.f, 12.f, -8.f), text, Styles::Number.Sized(fontSize))};
}

} // namespace Widgets
