/*
 * Cuts, joins, recases and parses text by its bytes, and quotes doubtful text for messages. The
 * number parsers share one template, which trims first and then accepts only a text that is a
 * number from end to end. Both case changes go through one shift over the 26 ASCII letters, so
 * other bytes pass unchanged. Quoting walks the text letter by letter and asks a UTF-8 check how
 * many bytes to copy, or whether to escape a single one.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vex {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so it is dropped here. "+-5" keeps its plus and so
    // fails, rather than being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // An overflow sets `error`, and the "px" of "12px" leaves `stop` short of the end. The finite
    // check turns away "inf" and "nan", which `from_chars` reads as doubles.
    if (error != std::errc{} || stop != end || !std::isfinite(static_cast<double>(number)))
        return std::nullopt;
    return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted)
        if (letter >= fromA && letter < fromA + 26)
            letter = static_cast<char>(letter - fromA + toA);
    return shifted;
}

/// The length of the well-formed, printable UTF-8 letter at the start of `text`; 0 for none.
std::size_t LetterLength(std::string_view text) {
    // Indexed by length: a letter spelled in more bytes than it needs is refused. E0 80 80 decodes
    // to 0, which is below 0x800.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return lead >= 0x20 && lead != 0x7f ? 1 : 0;
    std::size_t length = 0;
    if (lead >= 0xc2 && lead < 0xe0)
        length = 2;
    else if (lead >= 0xe0 && lead < 0xf0)
        length = 3;
    else if (lead >= 0xf0 && lead < 0xf5)
        length = 4;
    if (length == 0 || text.size() < length)
        return 0;
    // The mask keeps the lead byte's own bits, 0x0f for three bytes. E2 82 AC gives 0x2, then
    // 0x82, then 0x20ac.
    char32_t letter = lead & (0x7f >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80)
            return 0;
        letter = letter << 6 | (byte(at) & 0x3f);
    }
    const bool surrogate = letter >= 0xd800 && letter <= 0xdfff;
    // The second block of controls prints nothing either.
    const bool printable = letter >= 0xa0 && letter <= 0x10ffff && !surrogate;
    return letter >= kSmallest[length] && printable ? length : 0;
}

} // namespace

std::string Quoted(std::string_view text, std::size_t most) {
    std::string quoted = "\"";
    std::size_t letters = 0;
    for (; !text.empty() && letters < most; ++letters) {
        const std::size_t length = LetterLength(text);
        if (length == 0)
            quoted += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
        else if (text.front() == '"' || text.front() == '\\')
            quoted += fmt::format("\\{}", text.front());
        else
            quoted += text.substr(0, length);
        // A bad byte counts as one letter and is stepped over alone, so the good letters after it
        // still show.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    quoted += '"';
    if (!text.empty())
        quoted += fmt::format(" and {} bytes more", text.size());
    return quoted;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // With `<=`, a separator at the end still yields its empty piece: "a," gives "a", then start
    // is 2, the size, and "" follows.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data())
            text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks only, the first search finds nothing and all is removed; the second
    // then gives `npos`, and adding 1 wraps it to 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

} // namespace vex
