/*
 * Reads colours from hexadecimal text and blends them.
 */
#include "engine/core/Color.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vex {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12g456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // "#ff8000" becomes 0xff8000ff, which is fully opaque.
    if (text.size() == 7)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

// An amount outside 0 to 1 goes beyond the two colours.
Color Mix(const Color& from, const Color& to, float amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount),
            std::lerp(from.b, to.b, amount), std::lerp(from.a, to.a, amount)};
}

} // namespace vex
