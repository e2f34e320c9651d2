#pragma once

#include "framework/localization/Localization.h"

namespace Kitbag {

/// For a text from a table, which is shown as it stands until somebody translates it.
inline std::string TranslatedOr(std::string_view key, const std::string& text) {
    return Drune::Localization::KeyExist(key) ? Drune::Localization::GetTranslation(key) : text;
}

} // namespace Kitbag
