/*
 * Turns integers into short or grouped text and reads grouped text back.
 */
#include "game/config/StringExtensions.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

namespace vex {

// The 64-bit size keeps the lowest `int` from overflowing when its sign is dropped. The tenth
// comes from that size, so the minus sign appears once: -12345 gives -12 and 345 * 10 / 1000 = 3,
// hence "-12.3K".
std::string StringExtensions::FormatBigNumber(int number) {
    const std::int64_t size = std::abs(std::int64_t{number});
    if (size < 10'000)
        return std::to_string(number);
    const auto [unit, letter] = size < 1'000'000       ? std::pair(1'000, 'K')
                                : size < 1'000'000'000 ? std::pair(1'000'000, 'M')
                                                       : std::pair(1'000'000'000, 'B');
    const std::int64_t tenth = size % unit * 10 / unit;
    return tenth == 0 ? fmt::format("{}{}", number / unit, letter)
                      : fmt::format("{}.{}{}", number / unit, tenth, letter);
}

std::string StringExtensions::FormatBigNumber(int number, std::string_view separator) {
    std::string text = std::to_string(number);
    // Stops a separator from landing right after the minus sign: "-123" stays whole.
    const int firstDigit = number < 0 ? 1 : 0;
    for (int at = Count(text) - 3; at > firstDigit; at -= 3)
        text.insert(at, separator);
    return text;
}

std::optional<int> StringExtensions::GetBigNumberFormatted(std::string_view text, char separator) {
    return ParseInt(Join(Split(text, separator), ""));
}

} // namespace vex
