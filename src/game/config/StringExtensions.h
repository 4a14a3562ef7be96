#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Large numbers as players read them.
namespace vex::StringExtensions {

/// Shortened from five digits on, never rounded up: "9999", "12.3K", "10K", "1.2M", "1B".
std::string FormatBigNumber(int number);
/// In groups of three digits: "1,234,567".
std::string FormatBigNumber(int number, std::string_view separator);
/// The number that such a grouped text spells.
std::optional<int> GetBigNumberFormatted(std::string_view text, char separator);

} // namespace vex::StringExtensions
