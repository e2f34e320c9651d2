/*
 * Builds a label in a new box: the style goes on first, then the nearest sprite set found from the
 * parent upwards, and the text last. A translated caption is handed as a key to a translator on
 * the label's own object; any other is set directly, a missing one as "".
 */
#include "widgets/Labels.h"

namespace Widgets {
namespace {

void ApplyStyle(Label& label, const LabelStyle& style) {
    label.SetFontSize(style.Size).SetAlignment(style.Alignment).SetOutlineWidth(style.Outline).SetWraps(style.Wraps);
    label.SetColor(style.Tint);
}

void AddTranslator(SceneObject& object, const Caption& caption) {
    Drune::Translator& translator = caption.AddTranslator(object);
    // `Text` must be set here; `Translated` sees to that by making the caption from its key.
    translator.key = *caption.Text;
    // A change of language passes hidden labels by, so they catch up when they are shown.
    translator._atStart = translator._onEnable = !translator.key.empty();
}

} // namespace

Label& AddLabel(SceneObject& parent, std::string name, const Spot& spot, const Caption& caption,
                const LabelStyle& style) {
    auto& label = AddBox(parent, std::move(name), spot).Add<Label>();
    ApplyStyle(label, style);
    if (const auto* set = parent.GetInParents<InlineSprites>())
        label.SetSprites(set->Sprites);
    if (caption.AddTranslator)
        AddTranslator(label.Object(), caption);
    else
        label.SetText(caption.Text.value_or(""));
    return label;
}

} // namespace Widgets
