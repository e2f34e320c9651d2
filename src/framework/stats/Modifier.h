#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"

namespace Engine {
class Record;
}

namespace Drune {
using namespace Engine;

/// One change to one stat. An effect and every stat that it reached share the one object.
class Modifier {
public:
    enum class Type { Fixed, Multiplier, Set };

    std::string statId;
    double amount = 0.0;
    Type type = Type::Fixed;
    Event<> Updated;

    /// Every stat that holds this modifier recalculates.
    void ChangeAmount(double value);
    double Apply(double value) const;

    void Fields(Record& record);
};
ENUM_NAMES(Modifier::Type, Fixed, Multiplier, Set)

} // namespace Drune
