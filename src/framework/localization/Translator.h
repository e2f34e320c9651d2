/*
 * Looks the key up each time Translate runs, so assigning a new key does not change the label by
 * itself.
 */
#pragma once

#include "framework/localization/TranslatedText.h"

namespace Drune {

/// Shows the translation of one key.
class Translator : public TranslatedText {
public:
    std::string key;

    Translator() = default;
    explicit Translator(std::string translationKey) : key(std::move(translationKey)) {}

    void Translate(std::string_view language = {}) override;
    Component* CloneOnto(SceneObject& target) const override;
};

} // namespace Drune
