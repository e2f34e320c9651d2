/*
 * Changes a plain base by call or from a record, and marks the value for recalculation.
 */
#include "framework/stats/FixedStat.h"

#include "engine/core/Record.h"

namespace Drune {

void FixedStat::UpdateBaseValue(double value, bool applyImmediate) {
    _baseValue = value;
    Refresh(applyImmediate);
}

void FixedStat::Transfer(Record& record) {
    record.Value(_baseValue);
    if (record.IsReading())
        SetDirty();
}

} // namespace Drune
