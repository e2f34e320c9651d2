#pragma once

#include "engine/core/Record.h"
#include "games/kitbag/Namespaces.h"
#include "games/kitbag/config/QXCurrencyType.h"

namespace Kitbag {

enum class QXFreebieClaimType { None = 0, Free = 10, RV = 20 };
ENUM_NAMES(QXFreebieClaimType, None, Free, RV)

struct QXFreebiesRewardData {
    QXCurrencyType Currency = QXCurrencyType::None;
    int Amount = 0;
    QXFreebieClaimType ClaimType = QXFreebieClaimType::None;

    void Fields(Record& record);
};

/// One day's rewards, in the order in which they are claimed.
struct QXFreebiesSet {
    static constexpr int CardCount = 5;

    std::vector<QXFreebiesRewardData> Set;

    void Fields(Record& record);
};

/// The sets take turns, one for each UTC day.
struct QXFreebiesConfig {
    std::vector<QXFreebiesSet> Days;

    /// Whole days since 2020-01-01, in UTC.
    static int TodayUtc();

    const QXFreebiesSet& GetCurrentDaysSet() const;
    void Fields(Record& record);
};

} // namespace Kitbag
