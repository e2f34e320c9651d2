#pragma once

#include "framework/localization/LocalizationData.h"

namespace Drune {

class LocalizationLanguageCode {
public:
    /// The stored language if the set has it, else the device's, else English.
    static std::string GetLanguageCode(const LocalizationSet& set);
    /// English for a language that no game is translated into.
    static std::string SystemLanguageToLanguageCode();
};

} // namespace Drune
