#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

/// A local date and time of day from year 1 to year 9999. What would leave that span stops at its
/// ends.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    /// The first moment of year 1.
    DateTime() = default;

    static DateTime Now();
    /// From 100-nanosecond units since year 1 began, local time.
    static DateTime FromTicks(std::int64_t ticks);
    /// From 100-nanosecond units since 1601 began, UTC.
    static DateTime FromFileTime(std::int64_t fileTime);
    /// Midnight of that day. A month outside 1 to 12 counts into the next or the last year, and a
    /// day that the month lacks gives its nearest.
    static DateTime FromDate(int year, int month, int day);
    /// Reads "03/12/2030 18:05:00" or "2030-03-12T18:05:00"; the time of day may be left out.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return _ticks; }
    std::int64_t ToFileTime() const;
    /// "03/12/2030 18:05:00", whatever the locale.
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1 to 366.
    int DayOfYear() const;
    /// From 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    /// The midnight at which this day began.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const;
    /// Negative when `earlier` is in fact later.
    double SecondsSince(DateTime earlier) const;
    /// How many midnights lie between the two.
    int DaysSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

} // namespace vex
