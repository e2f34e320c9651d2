/*
 * Runs the base translation, then, if there are values, overwrites the label with the filled-in
 * text. An empty key only logs an error.
 */
#include "games/kitbag/language/QXDynamicTranslator.h"

namespace Kitbag {

void QXDynamicTranslator::Translate(std::string_view language) {
    if (key.empty()) {
        Log::Error("QX dynamic translator failed.");
        return;
    }
    Translator::Translate(language);
    if (!_formatValues.empty())
        OwnText().SetText(FormatList(Localization::GetTranslation(key, language, true), _formatValues));
}

} // namespace Kitbag
