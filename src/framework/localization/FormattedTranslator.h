#pragma once

#include "framework/localization/TranslatedText.h"

namespace Drune {

/// Fills the places of a format text with the translations of several keys.
class FormattedTranslator : public Cloneable<FormattedTranslator, TranslatedText> {
public:
    std::string _formatedString;
    std::vector<std::string> keys;

    /// Throws `FormatError` when the format does not fit the keys.
    void Translate(std::string_view language = {}) override;
    /// Shows with the next `Translate`.
    void SetFormattedString(std::string value) { _formatedString = std::move(value); }
};

} // namespace Drune
