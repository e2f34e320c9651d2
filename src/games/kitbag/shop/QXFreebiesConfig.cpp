/*
 * Declares the freebie data's fields with the checks they must pass, and picks the set for the
 * current UTC day.
 */
#include "games/kitbag/shop/QXFreebiesConfig.h"

#include "engine/core/DateTime.h"

namespace Kitbag {

void QXFreebiesRewardData::Fields(Record& record) {
    record("Currency", Currency)("Amount", Amount).Required("ClaimType", ClaimType);
    record.Check(Currency == QXCurrencyType::Diamond || Currency == QXCurrencyType::Token,
                 "a freebie is a Diamond or a Token");
    record.Check(Amount > 0, "the Amount must be above 0");
}

void QXFreebiesSet::Fields(Record& record) {
    record("Set", Set);
    // A longer set passes too, but a shorter one would leave cards without a reward.
    record.Check(std::ssize(Set) >= CardCount, "a day needs " + std::to_string(CardCount) + " rewards");
}

int QXFreebiesConfig::TodayUtc() {
    static const DateTime epochUtc = DateTime::FromDate(2020, 1, 1, DateTimeKind::Utc);
    return (DateTime::UtcNow().Date() - epochUtc).Days();
}

const QXFreebiesSet& QXFreebiesConfig::GetCurrentDaysSet() const {
    const int count = int(Days.size());
    // The second modulo keeps the index from being negative when the clock stands before 2020:
    // with 7 sets, day -1 gives (-1 + 7) % 7 = 6, and day 9 gives 2.
    return Days[std::size_t((TodayUtc() % count + count) % count)];
}

void QXFreebiesConfig::Fields(Record& record) {
    record("Days", Days);
    record.Check(!Days.empty(), "there must be at least one day");
}

} // namespace Kitbag
