/*
 * Settles which language a game shows by checking each candidate against the languages the set
 * holds, and reduces the host's language tag to the short codes that sheets use.
 */
#include "framework/localization/LocalizationLanguageCode.h"

#include "engine/core/Host.h"
#include "engine/store/Store.h"

namespace Drune {
namespace {

constexpr std::string_view LanguageKey = "Language";
constexpr std::string_view KnownLanguages[] = {"AR", "FR", "DE", "HE", "ID", "IT", "JA", "KO", "PT", "RU", "ES", "TH"};

} // namespace

std::string LocalizationLanguageCode::GetLanguageCode(const LocalizationSet& set) {
    if (std::string stored = Store::GetString(LanguageKey); !stored.empty() && set.languages.Contains(stored))
        return stored;
    std::string device = SystemLanguageToLanguageCode();
    if (set.languages.Contains(device))
        return device;
    Log::Error("{} is not defined in the localization registry. Switching to English as default.", device);
    return DefaultLanguageCode;
}

std::string LocalizationLanguageCode::SystemLanguageToLanguageCode() {
    const std::string tag = Host::Current().Language();
    // Without a '-' the whole tag is kept, since find gives npos; "PT-BR" becomes "PT".
    const std::string language = tag.substr(0, tag.find('-'));
    // Chinese keeps a region: "ZH-TW" stays as it is, while "ZH" or "ZH-HK" becomes "ZH-CN".
    if (language == "ZH")
        return tag == "ZH-TW" ? tag : "ZH-CN";
    return std::ranges::count(KnownLanguages, language) > 0 ? language : DefaultLanguageCode;
}

} // namespace Drune
