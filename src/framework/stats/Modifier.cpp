/*
 * Applies one change to a number, and announces a new amount.
 */
#include "framework/stats/Modifier.h"

#include "engine/core/Record.h"

namespace Drune {

void Modifier::ChangeAmount(double value) {
    amount = value;
    Updated.Raise();
}

double Modifier::Apply(double value) const {
    switch (type) {
    // On a value of 10, an amount of 2 gives 12 here, 20 as `Multiplier` and 2 as `Set`.
    case Type::Fixed: return amount + value;
    case Type::Multiplier: return amount * value;
    case Type::Set: return amount;
    }
    return value;
}

void Modifier::Fields(Record& record) {
    record("StatId", statId)("Amount", amount)("Type", type);
}

} // namespace Drune
