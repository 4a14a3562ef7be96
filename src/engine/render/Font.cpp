#include "engine/render/Font.h"

#include "engine/core/Assets.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace vex {
namespace {

constexpr const char* kFile = "fonts/LeagueSpartan-ExtraBold.otf";
/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;

TTF_Font* Face(int size) {
    // Kept for the whole run.
    static auto& faces = *new std::map<int, TTF_Font*>;
    TTF_Font*& face = faces[size];
    if (!face) {
        if (TTF_WasInit() || TTF_Init() == 0)
            face = TTF_OpenFont(Assets::PathOf(kFile).c_str(), size);
        if (!face)
            throw DataError(fmt::format("{}: {}", kFile, SDL_GetError()));
        TTF_SetFontHinting(face, TTF_HINTING_NONE);
    }
    return face;
}

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(char32_t letter, int size) {
    Metrics m;
    TTF_GlyphMetrics32(Face(size), letter, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
}

/// Between two bars, so that no overhang at either end counts.
int ShapedWidth(std::u16string letters) {
    std::vector<Uint16> text{u'|'};
    text.insert(text.end(), letters.begin(), letters.end());
    text.insert(text.end(), {u'|', 0});
    int width = 0;
    TTF_SizeUNICODE(Face(kMeasuringSize), text.data(), &width, nullptr);
    return width;
}

// SDL_ttf's own kerning query reads only a table that this font lacks; shaping finds the pairs.
int Kerning(char32_t letter, char32_t next) {
    if (std::min(letter, next) <= U' ' || std::max(letter, next) > 0xffff)
        return 0;
    const auto a = static_cast<char16_t>(letter);
    const auto b = static_cast<char16_t>(next);
    // A new scene's text brings a hundred or so new pairs, and shaping each takes some time.
    static std::map<char16_t, int> alone;
    const auto width = [](char16_t single) {
        const auto found = alone.find(single);
        return found != alone.end() ? found->second : alone[single] = ShapedWidth({single});
    };
    static const int bars = ShapedWidth({});
    return ShapedWidth({a, b}) - width(a) - width(b) + bars;
}

/// The letter with `margin` empty pixels all around.
Font::Glyph Plain(char32_t letter, int size, int margin) {
    const Metrics metrics = MetricsOf(letter, size);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(Face(size), letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line || metrics.right <= metrics.left)
        return {};
    // SDL_ttf draws a whole line, and moves a letter that would stick out of it.
    const int left = std::max(metrics.left, 0) - margin;
    const int top = std::max(TTF_FontAscent(Face(size)) - metrics.top, 0) - margin;
    Pixels pixels(metrics.right - metrics.left + 2 * margin,
                  metrics.top - metrics.bottom + 2 * margin);
    for (int y = std::max(-top, 0); y < std::min(pixels.height, line->h - top); ++y) {
        const auto* row = static_cast<const Uint32*>(line->pixels) + (y + top) * line->pitch / 4;
        for (int x = std::max(-left, 0); x < std::min(pixels.width, line->w - left); ++x)
            pixels.At(x, y).fill(row[x + left] >> 24);
    }
    return {std::move(pixels), Vec2(metrics.left - margin, metrics.top + margin)};
}

bool IsInterior(const Pixels& letter, int x, int y) {
    return std::min({letter.At(x, y)[3], letter.At(x - 1, y)[3], letter.At(x + 1, y)[3],
                     letter.At(x, y - 1)[3], letter.At(x, y + 1)[3]}) == 255;
}

/// Covers all within `radius` of the stretch from (x, y) to `drop` below it.
void Stamp(Pixels& outline, int x, int y, float radius, float drop) {
    const int reach = static_cast<int>(radius + 0.5f);
    for (int dy = -reach; dy <= static_cast<int>(radius + drop + 0.5f); ++dy) {
        const float down = dy < 0 ? dy : std::max(dy - drop, 0.0f);
        Rgba* row = &outline.At(x, y + dy);
        for (int dx = -reach; dx <= reach; ++dx) {
            if (row[dx][3] == 255)
                continue;
            const float cover = radius + 0.5f - std::sqrt(dx * dx + down * down);
            if (cover * 255 > row[dx][3])
                row[dx].fill(static_cast<std::uint8_t>(std::min(cover, 1.0f) * 255));
        }
    }
}

// The inside stays empty, so that a fading text does not turn dark.
Pixels Outlined(const Pixels& letter, float radius, float drop) {
    Pixels outline(letter.width, letter.height);
    for (int y = 0; y < letter.height; ++y)
        for (int x = 0; x < letter.width; ++x)
            if (const int cover = letter.At(x, y)[3]; cover > 32 && !IsInterior(letter, x, y))
                Stamp(outline, x, y, radius + cover / 255.0f - 0.5f, drop);
    for (int y = 1; y + 1 < letter.height; ++y)
        for (int x = 1; x + 1 < letter.width; ++x)
            if (IsInterior(letter, x, y))
                outline.At(x, y) = {};
    return outline;
}

} // namespace

float Font::CapHeight() {
    static const float height = MetricsOf(U'H', kMeasuringSize).top / float{kMeasuringSize};
    return height;
}

float Font::Advance(char32_t letter, char32_t next) {
    static std::map<std::pair<char32_t, char32_t>, float> known;
    if (const auto found = known.find({letter, next}); found != known.end())
        return found->second;
    const int advance = MetricsOf(letter, kMeasuringSize).advance + Kerning(letter, next);
    return known[{letter, next}] = advance / float{kMeasuringSize};
}

Font::Glyph Font::Rasterize(char32_t letter, int size, bool outline) {
    // A new scene's atlas starts empty and draws again most of the letters that the last one
    // drew, so their shapes are kept, as coverage alone, up to a bound.
    struct Shape {
        Vec2 corner;
        int width = 0;
        std::vector<std::uint8_t> cover;
    };
    constexpr std::size_t kMostKeptBytes = 2 << 20;
    static auto& kept = *new std::map<std::tuple<char32_t, int, bool>, Shape>;
    static std::size_t keptBytes = 0;
    if (const auto found = kept.find({letter, size, outline}); found != kept.end()) {
        const Shape& shape = found->second;
        Glyph glyph{Pixels(shape.width, static_cast<int>(shape.cover.size()) / shape.width),
                    shape.corner};
        std::ranges::transform(shape.cover, glyph.pixels.data.begin(), [](std::uint8_t cover) {
            return Rgba{cover, cover, cover, cover};
        });
        return glyph;
    }
    Glyph glyph =
        Plain(letter, size, outline ? static_cast<int>((kOutline + kDrop) * size) + 3 : 1);
    const std::size_t bytes = glyph.pixels.data.size();
    if (bytes > 0 && keptBytes + bytes <= kMostKeptBytes) {
        keptBytes += bytes;
        Shape& shape = kept[{letter, size, outline}];
        shape = {glyph.corner, glyph.pixels.width, {}};
        shape.cover.reserve(bytes);
        for (const Rgba& pixel : glyph.pixels.data)
            shape.cover.push_back(pixel[3]);
    }
    return glyph;
}

Pixels Font::Outline(const Pixels& filled, int size) {
    return Outlined(filled, kOutline * static_cast<float>(size), kDrop * static_cast<float>(size));
}

} // namespace vex
