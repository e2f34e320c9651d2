#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "framework/core/SceneSingleton.h"
#include "games/kitbag/Namespaces.h"

namespace Kitbag {

/// Chooses the language at the first start and remembers the player's choice.
class QXLocalizationManager : public SceneSingleton<QXLocalizationManager> {
public:
    static constexpr std::string_view LanguageSelectionPrefKey = "LanguageSelection";

    /// Its keys are the languages that the player may choose.
    OrderedMap<std::string, Sprite> _languageFlagMap;
    Sprite _defaultLanguageFlag;
    std::string _defaultLanguageCode;

    Event<const std::string&> LanguageChanged;

    /// Empty until one is chosen.
    std::string LanguageCode() const;
    /// A code without a flag is refused silently.
    void SetLanguageCode(const std::string& code);
    Sprite GetLanguageFlag(const std::string& code) const;
    Sprite GetCurrentLanguageFlag() const { return GetLanguageFlag(LanguageCode()); }

protected:
    void SingletonAwakened() override;
};

} // namespace Kitbag
