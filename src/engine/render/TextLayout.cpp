#include "engine/render/TextLayout.h"

#include "engine/render/Font.h"

#include <algorithm>
#include <limits>

namespace vex {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box of exactly its preferred size, in spite of rounding.
constexpr float kSlack = 1.001f;
// In sizes:
constexpr float kSpriteHeight = 1.15f;
constexpr float kSpriteGap = 0.08f;
constexpr float kBoldSpread = 0.04f;
/// The room above the first line's capitals and below the last baseline.
constexpr float kLineMargin = 0.17f;

using Letters = std::vector<TextLayout::Placed>;

struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    /// With the outline at both ends.
    float width = 0;
    /// Of its largest letter.
    float size = 0;
    /// How far below the top of the text its baseline is.
    float depth = 0;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 extent;
};

Letters Measure(const std::vector<Letter>& letters) {
    Letters measured;
    measured.reserve(letters.size());
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        float advance = 0;
        if (letter.sprite) {
            advance = TextLayout::SpriteArea(letter).max.x + kSpriteGap * letter.size;
        } else if (letter.code >= U' ') {
            const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
            advance = (Font::Advance(letter.code, next) + letter.bold * kBoldSpread) * letter.size;
        }
        measured.push_back({letter, {}, advance});
    }
    return measured;
}

/// A blank after a number or before a slash holds what it parts together ("23% EPIC / 5% RARE"),
/// so a line ends there only when it has no other blank.
bool Binds(const Letters& letters, std::size_t blank) {
    const char32_t before = letters[blank - 1].letter.code;
    const char32_t after = blank + 1 < letters.size() ? letters[blank + 1].letter.code : 0;
    return (before >= U'0' && before <= U'9') || before == U'%' || after == U'/';
}

/// The line that starts at `first`. It ends at a blank or a newline, which belongs to no line.
Line TakeLine(const Letters& letters, std::size_t first, float limit) {
    Line line{first, first};
    std::optional<Line> atLastBlank;
    std::optional<Line> atLastBindingBlank;
    float advance = 0;
    for (; line.end < letters.size() && letters[line.end].letter.code != U'\n'; ++line.end) {
        const TextLayout::Placed& placed = letters[line.end];
        if (placed.letter.code == U' ' && line.end > first)
            (Binds(letters, line.end) ? atLastBindingBlank : atLastBlank) = line;
        advance += placed.advance;
        line.size = std::max(line.size, placed.letter.size);
        line.width = advance + 2 * Font::kOutline * line.size;
        if (line.width > limit && (atLastBlank || atLastBindingBlank))
            return atLastBlank ? *atLastBlank : *atLastBindingBlank;
    }
    return line;
}

Lines Break(const Letters& letters, const TextLayout::Request& request, float limit) {
    Lines broken;
    for (std::size_t first = 0; first <= letters.size(); first = broken.lines.back().end + 1) {
        Line line = TakeLine(letters, first, request.wrap ? limit * kSlack : kUnlimited);
        if (line.size == 0)
            line.size = request.size;
        line.depth = broken.lines.empty()
                         ? line.size * (kLineMargin + Font::CapHeight())
                         : broken.lines.back().depth + line.size * request.lineHeight;
        broken.extent = {std::max(broken.extent.x, line.width),
                         line.depth + line.size * kLineMargin};
        broken.lines.push_back(line);
    }
    return broken;
}

/// The largest scale, up to 1, at which the text fits.
float FittingScale(const Letters& letters, const TextLayout::Request& request, Vec2 limit) {
    const auto roomAt = [&](float scale) {
        const Vec2 room = limit / Break(letters, request, limit.x / scale).extent;
        return std::min(room.x, room.y);
    };
    float fits = roomAt(1);
    if (fits * kSlack >= 1)
        return 1;
    // Smaller text breaks into fewer lines, so it may not have to shrink that far.
    float tooLarge = 1;
    for (int step = 0; request.wrap && step < 7; ++step) {
        const float middle = (fits + tooLarge) / 2;
        (roomAt(middle) * kSlack >= middle ? fits : tooLarge) = middle;
    }
    return fits;
}

float SmallestSize(const Letters& letters) {
    float smallest = kUnlimited;
    for (const TextLayout::Placed& placed : letters)
        smallest = std::min(smallest, placed.letter.size);
    return smallest;
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const Request& request) {
    if (text.empty() || request.size <= 0)
        return {};
    std::vector<Letter> parsed = ParseRichText(text, request.size);
    for (Letter& letter : parsed)
        letter.size = std::max(letter.size, request.smallest);
    const Letters letters = Measure(parsed);
    const Vec2 limit{request.box.x > 0 ? request.box.x : kUnlimited,
                     request.box.y > 0 ? request.box.y : kUnlimited};
    TextLayout layout;
    float scale = request.shrink ? FittingScale(letters, request, limit) : 1;
    if (scale < 1 && request.smallest > 0)
        scale = std::min(1.0f, std::max(scale, request.smallest / SmallestSize(letters)));
    layout.scale = scale;
    const Lines broken = Break(letters, request, limit.x / scale);
    const Vec2 corner = (request.box - broken.extent * scale) * request.alignment;
    layout.bounds = {corner, corner + broken.extent * scale};
    layout.lineCount = static_cast<int>(broken.lines.size());
    layout.letters.reserve(letters.size());
    for (const Line& line : broken.lines) {
        const float indent = (broken.extent.x - line.width) * request.alignment.x;
        Vec2 pen{corner.x + (indent + Font::kOutline * line.size) * scale,
                 layout.bounds.max.y - line.depth * scale};
        for (std::size_t i = line.first; i < line.end; ++i) {
            Placed& placed = layout.letters.emplace_back(letters[i]);
            placed.letter.size *= scale;
            placed.advance *= scale;
            placed.pen = pen;
            pen.x += placed.advance;
        }
    }
    return layout;
}

Rect TextLayout::SpriteArea(const Letter& letter) {
    const Vec2 native = letter.sprite.Box().Size();
    const Vec2 size = native * (kSpriteHeight * letter.size / native.y);
    const Vec2 corner{kSpriteGap * letter.size, (Font::CapHeight() * letter.size - size.y) / 2};
    return {corner, corner + size};
}

} // namespace vex
