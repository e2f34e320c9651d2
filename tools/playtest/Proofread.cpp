/*
 * Steps the running game through its languages, gathers the labels that overflow in each, and
 * raises a single failure that lists them all. The forced language is global state, so the one
 * found at the start is put back before the failure is raised.
 */
#include "playtest/Proofread.h"

#include "engine/scene/Scenes.h"
#include "engine/text/Label.h"
#include "framework/localization/Localization.h"
#include "framework/localization/Translator.h"
#include "playtest/Stage.h"
#include "playtest/Words.h"

namespace Playtest {
using Drune::Localization;

namespace {

void ShowIn(Stage& stage, std::optional<std::string> language) {
    Localization::forcedLanguage = std::move(language);
    Localization::TranslateAll();
    stage.Step();
}

// The language code is read at the time of the call, so this must run while the language to be
// blamed is still shown. Labels that are not running are passed over.
std::string ListOverflows() {
    std::string list;
    for (Label* label : Scenes::FindAll<Label>())
        if (label->IsRunning() && label->Overflows())
            list += fmt::format("\n    {} {} {}", Localization::LanguageCode(), label->Object().Path(),
                                Quoted(label->PlainText()));
    return list;
}

} // namespace

void Proofread(Stage& stage) {
    stage.RequireGame();
    // Empty when no language was forced, and handing that back to ShowIn lifts the forcing again.
    const std::optional<std::string> chosen = Localization::forcedLanguage;
    // A game without translated texts is read once, in the texts it has, and its translations are never loaded.
    const bool isTranslated = !Scenes::FindAll<Drune::Translator>().empty();
    const std::vector<std::string> languages =
        isTranslated ? Localization::LanguageCodes() : std::vector<std::string>();
    std::string overflows;
    for (const std::string& language : languages) {
        ShowIn(stage, language);
        overflows += ListOverflows();
    }
    if (languages.empty())
        overflows = ListOverflows();
    else
        ShowIn(stage, chosen);
    if (!overflows.empty())
        Fail("these texts overflow:{}", overflows);
}

} // namespace Playtest
