#pragma once

#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace Drune {
using namespace Engine;

struct LocalizationSet;

/// Looks up the texts that players see. It sets itself up on first use. Wherever a language may be given, an empty one
/// means the current language.
class Localization {
public:
    /// Raised at the end of every `TranslateAll`.
    static inline Event<> languageChanged;
    /// Overrides the detected language. Call `TranslateAll` after changing it.
    static inline std::optional<std::string> forcedLanguage;

    static std::string LanguageCode();
    static bool IsRightToLeftLanguage() { return LanguageCode() == "HE"; }
    /// Replaces the detected language for this run only.
    static void SetLanguage(std::string languageCode);
    static void TranslateAll();

    /// Empty for a missing key; English for a language that the sheet lacks.
    static std::string GetTranslation(std::string_view key, std::string_view languageCode = {}, bool logError = false);
    static bool KeyExist(std::string_view key);
    /// The key's widest translation, for checking layouts.
    static std::string GetLongestString(std::string_view key);
    static int GetRoughLength(std::string_view word);

    /// As the sheet spells them.
    static std::vector<std::string> LanguageCodes();
    static std::vector<std::string> TranslationKeys();
    /// Null without a sheet.
    static const LocalizationSet* Set();
    static bool IsValid() { return Set() != nullptr; }

    static void Initialize();
    static void Mount();
    static void Dispose();
};

/// For a game that brings a localization of its own.
class ILocalization {
public:
    Event<> onLanguageChange;

    virtual ~ILocalization() = default;
    virtual void SetLanguage(std::string languageCode) = 0;
    virtual std::string GetTranslation(std::string_view key, std::string_view languageCode, bool logError) = 0;
};

} // namespace Drune
