#pragma once

#include "framework/stats/Modifier.h"

namespace Drune {

/// A named bundle of modifiers. A copy has modifiers of its own.
class Effect {
public:
    std::string name;
    std::string condition;
    std::vector<std::shared_ptr<Modifier>> modifiers;
    bool forceGlobal = false;

    Effect() = default;
    Effect(const Effect& other);
    Effect(Effect&&) = default;
    Effect& operator=(const Effect& other) { return *this = Effect(other); }
    Effect& operator=(Effect&&) = default;

    void Fields(Record& record);
};

} // namespace Drune
