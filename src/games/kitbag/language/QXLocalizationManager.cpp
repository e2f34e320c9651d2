/*
 * Keeps the chosen language in the prefs and applies it to the localization. With nothing stored,
 * the detected language is taken if it has a flag, otherwise the default.
 */
#include "games/kitbag/language/QXLocalizationManager.h"

#include "framework/localization/Localization.h"
#include "framework/prefs/Prefs.h"

namespace Kitbag {

std::string QXLocalizationManager::LanguageCode() const {
    return Prefs::GetString(LanguageSelectionPrefKey);
}

void QXLocalizationManager::SetLanguageCode(const std::string& code) {
    if (!_languageFlagMap.Contains(code) || code == LanguageCode())
        return;
    Localization::forcedLanguage = code;
    Localization::TranslateAll();
    Prefs::SetString(LanguageSelectionPrefKey, code);
    // The argument is read back from the prefs, so the new code must be stored first.
    LanguageChanged.Raise(LanguageCode());
}

Sprite QXLocalizationManager::GetLanguageFlag(const std::string& code) const {
    const Sprite* flag = _languageFlagMap.Find(code);
    return flag ? *flag : _defaultLanguageFlag;
}

void QXLocalizationManager::SingletonAwakened() {
    const std::string detected = Localization::LanguageCode();
    Log::Info("Current Lang: {}", detected);
    // A stored code is applied directly, because SetLanguageCode returns early for the code that
    // is already stored.
    if (LanguageCode().empty())
        SetLanguageCode(_languageFlagMap.Contains(detected) ? detected : _defaultLanguageCode);
    else
        Localization::forcedLanguage = LanguageCode();
    Localization::TranslateAll();
}

} // namespace Kitbag
