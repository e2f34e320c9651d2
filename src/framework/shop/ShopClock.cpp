/*
 * Turns times into whole seconds, keeps deadlines in the store as decimal text, and formats what
 * is left of them.
 */
#include "framework/shop/ShopClock.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "framework/utils/TimeExtensions.h"

namespace Drune {

std::int64_t ShopClock::Now() {
    return TimeExtensions::TotalSeconds(DateTime::Now());
}

std::optional<std::int64_t> ShopClock::ReadEnd(const std::string& key) {
    if (!Store::HasKey(key))
        return std::nullopt;
    const std::optional<std::int64_t> end = ParseInt64(Store::GetString(key));
    // A number that is no valid date counts as damaged too. Deleting the key lets the caller write
    // a fresh deadline, and the warning is not repeated.
    if (end && DateTime::FromUnixSeconds(*end))
        return end;
    Log::Warning("[Shop] The stored time \"{}\" cannot be read and starts anew.", key);
    Store::DeleteKey(key);
    return std::nullopt;
}

std::int64_t ShopClock::WriteEnd(const std::string& key, DateTime end) {
    // The fraction is dropped before returning, so the caller gets the same number that `ReadEnd`
    // gives later.
    const std::int64_t seconds = TimeExtensions::TotalSeconds(end);
    Store::SetString(key, std::to_string(seconds));
    return seconds;
}

std::string ShopClock::TimerText(double seconds) {
    return TimeExtensions::ToDottedTimerStringForSeconds(TimeSpan::FromSeconds(seconds));
}

} // namespace Drune
