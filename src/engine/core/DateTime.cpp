/*
 * Does the calendar work behind a date held as a single tick count. Dates are split into fields
 * for writing and put together from fields for reading, and both directions share the same field
 * order. Results pass through the clamping constructor, so arithmetic ends at the first or last
 * tick of the calendar instead of overflowing.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Format.h"
#include "engine/core/Host.h"

#include <array>
#include <chrono>

namespace Engine {
namespace {

namespace Calendar = std::chrono;

// Tick 0 falls on this day, so whole days of ticks can be added to it directly.
constexpr Calendar::sys_days FirstDay = Calendar::year(1) / 1 / 1;
constexpr std::string_view FieldLetters = "yMdHmsf";
constexpr std::size_t FractionDigits = 7;

/// A date's fields, in the order of `FieldLetters`; the fraction counts ticks.
using Fields = std::array<int, FieldLetters.size()>;
// The order must match `FieldLetters`, because the position of a letter there is used as the index
// into the fields.
enum Field : std::size_t { Year, Month, Day, Hour, Minute, Second, Fraction };

Fields FieldsOf(DateTime time) {
    const Calendar::year_month_day date = FirstDay + Calendar::days(time.Ticks() / TimeSpan::TicksPerDay);
    const TimeSpan clock = time.TimeOfDay();
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            clock.Hours(),
            clock.Minutes(),
            clock.Seconds(),
            int(clock.Ticks() % TimeSpan::TicksPerSecond)};
}

// Excess values roll over instead of failing: 30 February 2023 becomes 2 March. `Parse` relies on
// this to notice them.
DateTime DateOf(const Fields& fields, DateTimeKind kind) {
    const std::int64_t seconds = (std::int64_t(fields[Hour]) * 60 + fields[Minute]) * 60 + fields[Second];
    return DateTime::FromDate(fields[Year], fields[Month], fields[Day], kind) +
           TimeSpan(seconds * TimeSpan::TicksPerSecond + fields[Fraction]);
}

/// The format's next run of one character.
std::string_view TakeRun(std::string_view& format) {
    // The format must not be empty. A run that reaches the end finds no other character, and
    // `substr` then takes all the rest.
    const std::string_view run = format.substr(0, format.find_first_not_of(format[0]));
    format.remove_prefix(run.size());
    return run;
}

TimeSpan UtcOffset() {
    return TimeSpan::FromMinutes(Host::Current().UtcOffsetMinutes());
}

} // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // The extra millisecond makes up for the division rounding down, so the limit covers the whole
    // calendar. Clamping before the multiplication keeps the ticks within 64 bits, and NaN, which
    // cannot be clamped, counts as no time.
    constexpr double Limit = DateTime::MaxTicks / TicksPerMillisecond + 1;
    if (std::isnan(milliseconds))
        return {};
    return TimeSpan(std::llround(std::clamp(milliseconds, -Limit, Limit)) * TicksPerMillisecond);
}

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : _ticks(std::clamp<std::int64_t>(ticks, 0, MaxTicks)), _kind(kind) {}

DateTime DateTime::FromDate(int year, int month, int day, DateTimeKind kind) {
    const Calendar::sys_days date = Calendar::year(year) / month / day;
    return DateTime(0, kind).AddDays(double((date - FirstDay).count()));
}

DateTime DateTime::UtcNow() {
    return UnixEpoch() + TimeSpan::FromMilliseconds(double(Host::Current().UtcMilliseconds()));
}

DateTime DateTime::ToLocalTime() const {
    // A local reading is returned unchanged, so converting twice adds the offset once. An
    // unspecified kind is shifted just as a UTC one is.
    return _kind == DateTimeKind::Local ? *this : DateTime(_ticks, DateTimeKind::Local) + UtcOffset();
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t packed) {
    const std::int64_t ticks = packed & ((std::int64_t(1) << 62) - 1);
    if (ticks > MaxTicks)
        return std::nullopt;
    // Local is 2, which sets the sign bit, so a negative number means local; the top bits 11 are
    // read as local too. Shifting a negative value would carry the sign along, so only the others,
    // 0 and 1, come from the shift.
    return DateTime(ticks, packed < 0 ? DateTimeKind::Local : DateTimeKind(packed >> 62));
}

std::optional<DateTime> DateTime::ParseBinary(std::string_view text) {
    const std::optional<std::int64_t> packed = ParseInt64(text);
    return packed ? FromBinary(*packed) : std::nullopt;
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
    // The range is compared in seconds, before the multiplication below could overflow.
    if (seconds < DateTime().ToUnixSeconds() || seconds > DateTime(MaxTicks).ToUnixSeconds())
        return std::nullopt;
    return UnixEpoch() + TimeSpan(seconds * TimeSpan::TicksPerSecond);
}

std::string DateTime::ToText(std::string_view format) const {
    const Fields fields = FieldsOf(*this);
    std::string text;
    while (!format.empty()) {
        const std::string_view run = TakeRun(format);
        const std::size_t field = FieldLetters.find(run[0]);
        if (field == FieldLetters.npos)
            text += run;
        else if (field == Fraction)
            text += fmt::format("{:0{}}", fields[field], FractionDigits).substr(0, run.size());
        else
            text += fmt::format("{:0{}}", fields[field], run.size());
    }
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view format, DateTimeKind kind) {
    // With equal lengths, each run of the format covers the same positions in the text.
    if (text.size() != format.size())
        return std::nullopt;
    // Fields that the format leaves out keep the values of 1 January of year 1, midnight.
    Fields fields = FieldsOf(DateTime());
    for (std::string_view rest = format; !rest.empty();) {
        const std::size_t start = format.size() - rest.size();
        const std::string_view run = TakeRun(rest);
        const std::size_t field = FieldLetters.find(run[0]);
        std::string digits(text.substr(start, run.size()));
        // Missing digits are zeros on the right: "05" means 0500000 ticks, not 5.
        if (field == Fraction)
            digits.resize(FractionDigits, '0');
        if (field != FieldLetters.npos)
            fields[field] = ParseInt(digits).value_or(0);
    }
    // Whatever is no real date, such as 30 February or a stray letter, does not write back as the same text.
    const DateTime date = DateOf(fields, kind);
    return date.ToText(format) == text ? std::optional(date) : std::nullopt;
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The span is limited first, so that the sum fits in 64 bits; the constructor then limits the
    // sum.
    return DateTime(_ticks + std::clamp(span.Ticks(), -MaxTicks, MaxTicks), _kind);
}

} // namespace Engine
