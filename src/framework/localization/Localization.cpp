/*
 * Answers text lookups from a mounted copy of the selected sheet. The state is shared by the whole
 * process, and lookups pass through `Initialize`, which sets up the data, detects a language and
 * translates the components that are already awake. A forced language wins over the detected one.
 * `TranslateAll` refreshes the components first and then tells the listeners.
 */
#include "framework/localization/Localization.h"

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/localization/FormattedTranslator.h"
#include "framework/localization/LocalizationDebugger.h"
#include "framework/localization/LocalizationIO.h"
#include "framework/localization/LocalizationLanguageCode.h"
#include "framework/localization/Translator.h"

namespace Drune {
namespace {

bool isInitialized = false;
std::string detectedLanguage = DefaultLanguageCode;
std::optional<MountedSheet> mounted;
Ref<LocalizationDebugger> debugger;

const std::optional<MountedSheet>& Sheet() {
    Localization::Initialize();
    // Nothing records a failed mount, so without a sheet each call tries again.
    if (!mounted)
        Localization::Mount();
    return mounted;
}

const LanguageRegistry& RegistryOf(const LocalizationSet& set, const std::string& languageCode) {
    // Falls back from the asked language to the default and then to the set's first, so the set
    // must not be empty.
    for (const std::string& code : {languageCode, std::string(DefaultLanguageCode)})
        if (const LanguageRegistry* registry = set.languages.Find(code))
            return *registry;
    return set.languages.begin()->second;
}

/// A component that still sleeps may be only half wired.
template <class T>
void TranslateEvery() {
    for (T* translator : Scenes::FindAll<T>())
        if (translator->IsAwake())
            Guarded([translator] { translator->Translate(); });
}

// Gives a relative weight per UTF-8 byte: "Will" adds up to 4 + 1 + 1 + 1 = 7, and a two-byte
// letter such as é to 2 + 0.
int RoughWidth(char byte) {
    if ((byte & 0xC0) == 0x80)
        return 0; // Continues a character that has been counted.
    if (std::string_view("MWmw").find(byte) != std::string_view::npos)
        return 4;
    return std::string_view("Iil").find(byte) != std::string_view::npos ? 1 : 2;
}

} // namespace

void Localization::Initialize() {
    // The flag is set first because `IsValid` and `TranslateAll` below come back here; set later,
    // the calls would recurse without end.
    if (std::exchange(isInitialized, true))
        return;
    LocalizationIO::Initialize();
    LocalizationIO::sheetChanged.Subscribe(nullptr, Mount);
    if (!IsValid()) {
        Log::Error("No valid Localization dataset could be load.");
        return;
    }
    // Dereferencing the set relies on the validity check above; without a sheet, detection is
    // skipped.
    detectedLanguage = LocalizationLanguageCode::GetLanguageCode(*Set());
    TranslateAll();
    if (KITBAG_DEVELOPMENT)
        debugger = Scenes::PersistentRoot().AddChild("LocalizationDebugger").Add<LocalizationDebugger>();
    Application::Quitting.Subscribe(nullptr, Dispose);
}

void Localization::Mount() {
    mounted = LocalizationIO::SetupSheet();
}

void Localization::Dispose() {
    if (mounted)
        mounted->Set.Dispose();
    mounted.reset();
}

std::string Localization::LanguageCode() {
    Initialize();
    return forcedLanguage.value_or(detectedLanguage);
}

void Localization::SetLanguage(std::string languageCode) {
    Initialize();
    // Does not change what `LanguageCode` returns while `forcedLanguage` is set.
    detectedLanguage = std::move(languageCode);
    TranslateAll();
}

void Localization::TranslateAll() {
    Initialize();
    TranslateEvery<Translator>();
    TranslateEvery<FormattedTranslator>();
    languageChanged.Raise();
}

std::string Localization::GetTranslation(std::string_view key, std::string_view languageCode, bool logError) {
    if (!KeyExist(key)) {
        if (logError)
            Log::Error("Key: <color=cyan>{}</color> doesn't exist.", key);
        return {};
    }
    // This mode ignores the asked language.
    if (debugger && debugger->longestStringModeEnabled)
        return GetLongestString(key);
    const std::string language = languageCode.empty() ? LanguageCode() : std::string(languageCode);
    // The result of `find` needs no check: `KeyExist` has passed, and `GetLocalizationSet` gives
    // each language the same keys.
    return RegistryOf(*Set(), language).translations.find(key)->second;
}

bool Localization::KeyExist(std::string_view key) {
    const LocalizationSet* set = Set();
    // The first language stands for the others, as they share their keys.
    return set && !set->languages.IsEmpty() && set->languages.begin()->second.translations.contains(key);
}

std::string Localization::GetLongestString(std::string_view key) {
    std::string longest;
    // The comparison is strict, so among equally wide texts the earliest one stays.
    if (KeyExist(key))
        for (const auto& [code, registry] : Set()->languages)
            if (const std::string& text = registry.translations.find(key)->second;
                GetRoughLength(text) > GetRoughLength(longest))
                longest = text;
    return longest;
}

int Localization::GetRoughLength(std::string_view word) {
    int length = 0;
    for (char byte : word)
        length += RoughWidth(byte);
    return length;
}

std::vector<std::string> Localization::LanguageCodes() {
    return Sheet() ? Sheet()->LanguageCodes : std::vector<std::string>();
}

std::vector<std::string> Localization::TranslationKeys() {
    return Sheet() ? Sheet()->TranslationKeys : std::vector<std::string>();
}

const LocalizationSet* Localization::Set() {
    return Sheet() ? &Sheet()->Set : nullptr;
}

} // namespace Drune
