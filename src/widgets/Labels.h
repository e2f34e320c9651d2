#pragma once

#include "framework/localization/Translator.h"
#include "widgets/Look.h"
#include "widgets/Spot.h"

namespace Widgets {

/// What a label says: a text as it stands, or a key made with `Translated`.
struct Caption {
    Caption() = default;
    Caption(const char* text) : Text(text) {}
    Caption(std::string text) : Text(std::move(text)) {}

    std::optional<std::string> Text;
    /// Set when the text is a key.
    Drune::Translator& (*AddTranslator)(SceneObject&) = nullptr;
};

/// The translation of a key, kept up to date by a translator of that class. With an empty key the translator waits
/// until it is told to translate.
template <std::derived_from<Drune::Translator> T = Drune::Translator>
Caption Translated(std::string key) {
    Caption caption(std::move(key));
    caption.AddTranslator = [](SceneObject& object) -> Drune::Translator& { return object.Add<T>(); };
    return caption;
}

/// The translator that a `Translated` caption put beside the label.
template <class T = Drune::Translator>
T& TranslatorOf(Ref<Label> label) {
    return *Ref<T>(label->Object().Get<T>());
}

/// Gives the labels below its object the sprites that `<sprite=0>`, `<sprite=1>` and so on show. It must be there
/// before they are made, and the nearest set wins.
class InlineSprites : public Cloneable<InlineSprites> {
public:
    std::vector<Sprite> Sprites;

    explicit InlineSprites(std::vector<Sprite> sprites) : Sprites(std::move(sprites)) {}
};

Label& AddLabel(SceneObject& parent, std::string name, const Spot& spot, const Caption& caption = {},
                const LabelStyle& style = Styles::Body);

/// A label whose translator the game fills with values.
template <class T>
T& AddTranslated(SceneObject& parent, std::string name, const Spot& spot, std::string key,
                 const LabelStyle& style = Styles::Body) {
    return TranslatorOf<T>(AddLabel(parent, std::move(name), spot, Translated<T>(std::move(key)), style));
}

} // namespace Widgets
