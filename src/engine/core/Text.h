#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

/// The pieces between separators, empty ones included: "" gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// The text in double quotes for a message, cut after `most` letters, with every byte that is no
/// printable letter of UTF-8 written as `\xff`: one bad value never floods the log.
std::string Quoted(std::string_view text, std::size_t most = 80);

/// The number that the whole text spells, blanks around it aside. Locale-free; never infinite.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

} // namespace vex
