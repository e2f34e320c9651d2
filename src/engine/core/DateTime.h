#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : _ticks(ticks) {}
    // These round to the millisecond and stop at the length of the whole calendar.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60.0); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24.0); }

    std::int64_t Ticks() const { return _ticks; }
    // The parts of the span, as a countdown shows them.
    int Days() const { return int(_ticks / TicksPerDay); }
    int Hours() const { return int(_ticks / TicksPerHour % 24); }
    int Minutes() const { return int(_ticks / TicksPerMinute % 60); }
    int Seconds() const { return int(_ticks / TicksPerSecond % 60); }

    double TotalDays() const { return double(_ticks) / TicksPerDay; }
    double TotalHours() const { return double(_ticks) / TicksPerHour; }
    double TotalMinutes() const { return double(_ticks) / TicksPerMinute; }
    double TotalSeconds() const { return double(_ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return double(_ticks) / TicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    TimeSpan operator-() const { return TimeSpan(-_ticks); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t _ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A clock reading in the years 1 to 9999. Comparisons and differences go by the reading and ignore the kind, and
/// arithmetic stops at the ends of the calendar. The default is the earliest date.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::string_view GeneralFormat = "MM/dd/yyyy HH:mm:ss";

    DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromDate(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime UnixEpoch() { return FromDate(1970, 1, 1, DateTimeKind::Utc); }

    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }

    /// Since 0001-01-01 00:00.
    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    /// Midnight at the start of the day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    DateTime ToLocalTime() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The packed form that is stored: the ticks in the low 62 bits, the kind in the top two.
    std::int64_t ToBinary() const { return std::int64_t(std::uint64_t(_ticks) | std::uint64_t(_kind) << 62); }
    /// Nothing for ticks past the calendar.
    static std::optional<DateTime> FromBinary(std::int64_t packed);
    /// Reads the packed form from its decimal text.
    static std::optional<DateTime> ParseBinary(std::string_view text);

    /// Whole seconds from 1970-01-01 00:00 to this reading, cut towards zero.
    std::int64_t ToUnixSeconds() const { return (*this - UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond; }
    /// A UTC date; nothing outside the calendar.
    static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);

    /// In a format, runs of y, M, d, H, m, s and f stand for that many digits; everything else stands for itself.
    std::string ToText(std::string_view format = GeneralFormat) const;
    /// Nothing unless the whole text fits the format and names a real date.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view format = GeneralFormat,
                                         DateTimeKind kind = DateTimeKind::Unspecified);

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    auto operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

} // namespace Engine
