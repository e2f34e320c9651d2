#pragma once

#include "engine/core/DateTime.h"

namespace Drune {
using namespace Engine;

class TimeExtensions {
public:
    /// Since 1970-01-01 00:00, whatever the date's kind.
    static std::int64_t TotalSeconds(DateTime dateTime) { return dateTime.ToUnixSeconds(); }

    /// "02:05", without hours; "2 DAYS" for more than a day.
    static std::string ToDottedTimerStringForSeconds(float seconds);
    /// "1:02:05"; "2 DAYS" for more than a day.
    static std::string ToDottedTimerStringForSeconds(TimeSpan span);

    static std::string ToPrefString(DateTime time) { return std::to_string(time.ToBinary()); }
    /// The default date for a text that cannot be read.
    static DateTime DateFromPrefString(std::string_view text) {
        return DateTime::ParseBinary(text).value_or(DateTime());
    }
};

} // namespace Drune
