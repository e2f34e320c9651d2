/*
 * Translates the keys in order and fills the format with the results; a format that does not fit
 * is logged and rethrown, leaving the shown text alone.
 */
#include "framework/localization/FormattedTranslator.h"

#include "engine/core/Format.h"

namespace Drune {

void FormattedTranslator::Translate(std::string_view language) {
    std::vector<FormatValue> translations;
    for (const std::string& key : keys)
        translations.emplace_back(Localization::GetTranslation(key, language));
    try {
        TextMesh().SetText(FormatList(_formatedString, translations));
    } catch (const FormatError& error) {
        Log::Info("{}", error.what());
        throw;
    }
}

} // namespace Drune
