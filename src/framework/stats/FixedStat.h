#pragma once

#include "framework/stats/StatBase.h"

namespace Drune {

/// A stat whose base is a plain number, as which it is written in a table.
class FixedStat : public StatBase {
public:
    FixedStat() = default;
    explicit FixedStat(double baseValue) : _baseValue(baseValue) {}

    double BaseValue() const override { return _baseValue; }
    void UpdateBaseValue(double value, bool applyImmediate = true);

    void Transfer(Record& record);

private:
    double _baseValue = 0.0;
};

} // namespace Drune
