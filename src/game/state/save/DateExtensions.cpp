/*
 * Makes a date from the year and month of another, writes it out and keeps only what comes before
 * the first space, which drops the time of day.
 */
#include "game/state/save/DateExtensions.h"

namespace vex {

namespace {

std::string DayInMonthOf(DateTime date, int day) {
    const std::string text = DateTime::FromDate(date.Year(), date.Month(), day).ToString();
    return text.substr(0, text.find(' '));
}

} // namespace

std::string DateExtensions::FirstDayOfMonth(DateTime date) {
    return DayInMonthOf(date, 1);
}

std::string DateExtensions::LastDayOfMonth(DateTime) {
    return DayInMonthOf(DateTime::Now(), 31);
}

} // namespace vex
