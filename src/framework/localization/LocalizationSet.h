#pragma once

#include "engine/core/OrderedMap.h"

#include <map>
#include <string>

namespace Drune {
using namespace Engine;

/// One language's texts by key.
struct LanguageRegistry {
    std::map<std::string, std::string, std::less<>> translations;

    void Dispose() { translations.clear(); }
};

/// A sheet in the form that lookups use.
struct LocalizationSet {
    /// By upper-case code, in column order.
    OrderedMap<std::string, LanguageRegistry> languages;

    void Dispose() {
        for (auto& [code, registry] : languages)
            registry.Dispose();
        languages.Clear();
    }
};

} // namespace Drune
