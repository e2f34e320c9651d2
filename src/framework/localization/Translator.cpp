#include "framework/localization/Translator.h"

namespace Drune {

void Translator::Translate(std::string_view language) {
    TextMesh().SetText(Localization::GetTranslation(key, language));
}

/// A derived translator opts in for itself: a plain copy of it would overwrite the text that it formatted.
Component* Translator::CloneOnto(SceneObject& target) const {
    return typeid(*this) == typeid(Translator) ? &target.Add<Translator>(*this) : nullptr;
}

} // namespace Drune
