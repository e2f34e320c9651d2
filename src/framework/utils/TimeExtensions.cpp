/*
 * Formats time spans as a clock up to one day and as a number of days beyond; negative times count
 * as zero.
 */
#include "framework/utils/TimeExtensions.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace Drune {
namespace {

constexpr TimeSpan OneDay(TimeSpan::TicksPerDay);

std::string InDays(TimeSpan span) {
    // Rounds up, so 25 hours read "2 DAYS".
    return Format("{0} DAYS", CeilToInt(span.TotalDays()));
}

} // namespace

std::string TimeExtensions::ToDottedTimerStringForSeconds(float seconds) {
    const TimeSpan span = std::max(TimeSpan::FromSeconds(seconds), TimeSpan());
    return span > OneDay ? InDays(span) : Format("{0:00}:{1:00}", span.Minutes(), span.Seconds());
}

std::string TimeExtensions::ToDottedTimerStringForSeconds(TimeSpan span) {
    span = std::max(span, TimeSpan());
    // Exactly one day stays on the clock as "24:00:00", hence the total hours.
    return span > OneDay ? InDays(span)
                         : Format("{0}:{1:00}:{2:00}", int(span.TotalHours()), span.Minutes(), span.Seconds());
}

} // namespace Drune
