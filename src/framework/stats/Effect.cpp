/*
 * Copies an effect and moves it to or from a record, giving it fresh modifier objects when it is
 * copied or read.
 */
#include "framework/stats/Effect.h"

#include "engine/core/Record.h"

namespace Drune {

Effect::Effect(const Effect& other) : name(other.name), condition(other.condition), forceGlobal(other.forceGlobal) {
    // Sharing the pointers would let a changed amount in one effect alter the stats that the other
    // has reached.
    for (const auto& modifier : other.modifiers)
        modifiers.push_back(std::make_shared<Modifier>(*modifier));
}

void Effect::Fields(Record& record) {
    std::vector<Modifier> values;
    for (const auto& modifier : modifiers)
        values.push_back(*modifier);
    record("Name", name)("Condition", condition)("Modifiers", values)("ForceGlobal", forceGlobal);
    if (!record.IsReading())
        return;
    modifiers.clear();
    for (const Modifier& value : values)
        modifiers.push_back(std::make_shared<Modifier>(value));
}

} // namespace Drune
