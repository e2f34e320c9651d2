/*
 * Changes the stage's clock from one word of a script, read first as a signed step and, failing
 * that, as a full date with a zone. The parsers give nothing for text they cannot read, and the
 * stage is touched only once the whole word is understood, so a failed change leaves clock and
 * zone as they were.
 */
#include "playtest/Clock.h"

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"

namespace Playtest {

namespace {

constexpr std::string_view DateFormat = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view Units = "smhd";
constexpr double SecondsInUnit[] = {1.0, 60.0, 3600.0, 86400.0};

bool HasSign(std::string_view text) {
    return text.starts_with('+') || text.starts_with('-');
}

int SignOf(std::string_view text) {
    return text.starts_with('-') ? -1 : 1;
}

// Reads one number and its unit, then calls itself for what follows: 1d12h is 1 * 86400 + 12 *
// 3600 = 129600. A number without a unit fails, and a later part that fails takes the whole span
// with it.
std::optional<double> ParseSeconds(std::string_view span) {
    const std::size_t unit = span.find_first_of(Units);
    const std::optional<double> count = ParseDouble(span.substr(0, unit));
    if (unit == span.npos || !count || !std::isfinite(*count))
        return std::nullopt;
    const std::optional<double> rest = unit + 1 < span.size() ? ParseSeconds(span.substr(unit + 1)) : 0.0;
    return rest ? std::optional(*count * SecondsInUnit[Units.find(span[unit])] + *rest) : std::nullopt;
}

std::optional<int> ParseZoneMinutes(std::string_view zone) {
    if (zone == "Z")
        return 0;
    // The offset is read as a time of day on a made-up date, so +02:00 gives 120 and -05:30 gives
    // -330.
    const auto time = HasSign(zone) ? DateTime::Parse(fmt::format("2000-01-01 {}", zone.substr(1)), "yyyy-MM-dd HH:mm")
                                    : std::nullopt;
    return time ? std::optional(SignOf(zone) * int(time->TimeOfDay().TotalMinutes())) : std::nullopt;
}

bool TryMove(Stage& stage, std::string_view change) {
    const std::optional<double> seconds = HasSign(change) ? ParseSeconds(change.substr(1)) : std::nullopt;
    if (seconds)
        stage.SetClock(stage.Clock() +
                       std::int64_t(TimeSpan::FromSeconds(SignOf(change) * *seconds).TotalMilliseconds()));
    return seconds.has_value();
}

bool TrySet(Stage& stage, std::string_view change) {
    const std::optional<DateTime> local = DateTime::Parse(change.substr(0, DateFormat.size()), DateFormat);
    const std::optional<int> zone = local ? ParseZoneMinutes(change.substr(DateFormat.size())) : std::nullopt;
    if (!zone)
        return false;
    stage.Device().UtcOffsetMinutes = *zone;
    // Local time less the offset is UTC: 12:00 at +02:00 becomes 10:00. The clock counts in
    // milliseconds.
    stage.SetClock(local->AddMinutes(-*zone).ToUnixSeconds() * 1000);
    return true;
}

} // namespace

void ChangeClock(Stage& stage, const std::string& change) {
    if (!TryMove(stage, change) && !TrySet(stage, change))
        Fail("{} is neither a time such as 2026-03-10T12:00:00+02:00 nor a step such as +65m", change);
}

} // namespace Playtest
