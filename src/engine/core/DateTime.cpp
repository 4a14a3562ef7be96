/*
 * Keeps a local moment as one count of ticks and derives the calendar from it by whole division
 * into days. New values pass through FromTicks, which holds them within the supported span. UTC
 * comes in only through Now and the file time conversions, which add or subtract the offset that
 * holds at that moment.
 */
#include "engine/core/DateTime.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>

namespace vex {

namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
// Day 0 is 1 January of year 1, so this is the number of 1 January 1970, where the chrono calendar
// starts counting.
constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kUnixEpoch = kDaysBefore1970 * kTicksPerDay;
constexpr std::int64_t kFileTimeEpoch = 584'388 * kTicksPerDay;
// The final tick of 31 December 9999, one before year 10000 would begin.
constexpr std::int64_t kLastTick = 3'652'059 * kTicksPerDay - 1;

std::int64_t UtcOffsetAt(std::int64_t utcTicks) {
    const std::int64_t unixSeconds = (utcTicks - kUnixEpoch) / DateTime::kTicksPerSecond;
    return WallClock::UtcOffsetSeconds(unixSeconds) * DateTime::kTicksPerSecond;
}

DateTime FromUtc(std::int64_t utcTicks) {
    return DateTime::FromTicks(utcTicks + UtcOffsetAt(utcTicks));
}

chrono::year_month_day CalendarOf(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

/// Three whole numbers with `separator` between them.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, char separator) {
    const std::vector<std::string> pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size())
        return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::optional<int> number = ParseInt(pieces[i]);
        // The upper limit keeps years and months small enough for the calendar arithmetic in
        // FromDate.
        if (!number || *number < 0 || *number > 9999)
            return std::nullopt;
        numbers[i] = *number;
    }
    return numbers;
}

std::optional<DateTime> ParseDate(std::string_view text) {
    auto parts = ParseTriple(text, '-');
    // "03/12/2030" splits into 3, 12 and 2030 and is reordered to year 2030, month 3, day 12. Text
    // with dashes fails this split and keeps the first result.
    if (const auto monthFirst = ParseTriple(text, '/'))
        parts = {(*monthFirst)[2], (*monthFirst)[0], (*monthFirst)[1]};
    if (!parts)
        return std::nullopt;
    const auto [year, month, day] = *parts;
    const DateTime date = DateTime::FromDate(year, month, day);
    // FromDate bends impossible dates instead of refusing them: 2030-02-30 comes back as 28
    // February, and month 13 as January of the next year. Comparing all three parts exposes that.
    const bool exists = date.Year() == year && date.Month() == month && date.Day() == day;
    return exists ? std::optional(date) : std::nullopt;
}

} // namespace

DateTime DateTime::Now() {
    return FromUtc(kUnixEpoch + WallClock::UnixMicroseconds() * 10);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time._ticks = std::clamp<std::int64_t>(ticks, 0, kLastTick);
    return time;
}

DateTime DateTime::FromFileTime(std::int64_t fileTime) {
    // Clamped before the addition as well, because a huge file time would overflow the sum before
    // FromTicks could limit it.
    return FromUtc(kFileTimeEpoch + std::clamp<std::int64_t>(fileTime, 0, kLastTick));
}

DateTime DateTime::FromDate(int year, int month, int day) {
    // Adding months to a year and month carries over: month 14 of 2030 is February 2031, and month
    // 0 is December 2029.
    const auto yearMonth = chrono::year(year) / chrono::January + chrono::months(month - 1);
    const auto length = static_cast<int>(unsigned{(yearMonth / chrono::last).day()});
    const chrono::sys_days date = yearMonth / std::clamp(day, 1, length);
    return FromTicks((date.time_since_epoch().count() + kDaysBefore1970) * kTicksPerDay);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    text = Trim(text);
    // Without a gap the whole text is the date, and the result is its midnight.
    const std::size_t gap = text.find_first_of(" T");
    const std::optional<DateTime> date = ParseDate(text.substr(0, gap));
    if (!date || gap == std::string_view::npos)
        return date;
    const auto time = ParseTriple(text.substr(gap + 1), ':');
    if (!time)
        return std::nullopt;
    const auto [hour, minute, second] = *time;
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return date->AddSeconds(hour * 3600 + minute * 60 + second);
}

// With a steady offset of two hours, 12:00 local leads to the guess 10:00 UTC, and both lookups
// agree. They can differ only close to a change of the offset.
std::int64_t DateTime::ToFileTime() const {
    // The offset belongs to a UTC moment, which a first guess has to find.
    return _ticks - UtcOffsetAt(_ticks - UtcOffsetAt(_ticks)) - kFileTimeEpoch;
}

std::string DateTime::ToString() const {
    // Fractions of a second are dropped. 65,100 seconds into the day print as 18:05:00.
    const std::int64_t seconds = _ticks % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(),
                       seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int DateTime::Year() const {
    return int{CalendarOf(_ticks).year()};
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{CalendarOf(_ticks).month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{CalendarOf(_ticks).day()});
}

int DateTime::DayOfYear() const {
    return DaysSince(FromDate(Year(), 1, 1)) + 1;
}

// Day 0 gives 1 for Monday, and day 6 gives 7 % 7, which is 0 for Sunday.
int DateTime::DayOfWeek() const {
    // Year 1 began on a Monday.
    return (DaysSince(DateTime()) + 1) % 7;
}

DateTime DateTime::Date() const {
    return FromTicks(_ticks - _ticks % kTicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    constexpr auto span = static_cast<double>(kLastTick);
    // The clamp comes before rounding, since llround has no defined result for a value beyond 64
    // bits. A full span either way still reaches both ends, and adding it to the ticks cannot
    // overflow.
    return FromTicks(_ticks + std::llround(std::clamp(seconds * kTicksPerSecond, -span, span)));
}

DateTime DateTime::AddDays(int days) const {
    return AddSeconds(static_cast<double>(days) * kSecondsPerDay);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(_ticks - earlier._ticks) / kTicksPerSecond;
}

int DateTime::DaysSince(DateTime earlier) const {
    // Each side is cut to whole days before subtracting, so 23:59 and 00:01 on the next day are
    // one day apart.
    return static_cast<int>(_ticks / kTicksPerDay - earlier._ticks / kTicksPerDay);
}

} // namespace vex
