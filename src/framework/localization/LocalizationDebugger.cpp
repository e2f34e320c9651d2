/*
 * Polls two keys each frame, changes the language or the longest-text mode and retranslates to
 * show the result.
 */
#include "framework/localization/LocalizationDebugger.h"

#include "engine/core/Input.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "framework/localization/Localization.h"

namespace Drune {

void LocalizationDebugger::OnWake() {
    _languageCodes = Localization::LanguageCodes();
    Scenes::KeepAcrossScenes(Object());
}

void LocalizationDebugger::OnFrame() {
    if (Input::KeyWentDown("L") && !_languageCodes.empty())
        ForceNextLanguage();
    if (Input::KeyWentDown("O")) {
        longestStringModeEnabled = true;
        Localization::TranslateAll();
    }
}

void LocalizationDebugger::ForceNextLanguage() {
    // Switched off before translating, as `GetTranslation` would otherwise go on ignoring the
    // language.
    longestStringModeEnabled = false;
    // Starting from -1, three languages give 0, 1, 2, 0. The modulo needs a non-empty list, which
    // `OnFrame` checks.
    _forcedIndex = (_forcedIndex + 1) % int(_languageCodes.size());
    Localization::forcedLanguage = ToUpper(_languageCodes[std::size_t(_forcedIndex)]);
    Localization::TranslateAll();
}

void LocalizationTest::SwitchLanguage(std::string languageCode) {
    Localization::forcedLanguage = std::move(languageCode);
    Localization::TranslateAll();
}

} // namespace Drune
