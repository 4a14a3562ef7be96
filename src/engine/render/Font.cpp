#include "engine/render/Font.h"

#include "engine/core/Assets.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace vex {
namespace {

constexpr const char* kFile = "fonts/LeagueSpartan-ExtraBold.otf";
/// Large enough for whole pixels to be exact measures.
constexpr int kMeasuringSize = 1000;

/// A face of the font serves one thread at a time, and opening or closing one changes what all
/// faces share. The faces that measure are shared, under this lock; each thread that draws letters
/// has a face of its own, and takes it only to open or close that face.
std::mutex gFaceLock;
/// What is kept of the letters' shapes has a lock of its own, so that the threads that draw letters
/// keep and find shapes without holding up the frame's thread as it measures text.
std::mutex gKeptLock;

/// What SDL_ttf said when the font failed it.
DataError FontFault() {
    return DataError(fmt::format("{}: {}", kFile, SDL_GetError()));
}

/// Read once, for the whole run: a face opened from the file would read it in small pieces, a seek
/// and a read each, which made opening one take half a millisecond.
const std::string& FontFile() {
    static const std::string bytes = Assets::LoadText(kFile);
    return bytes;
}

TTF_Font* OpenFace(int size) {
    TTF_Font* face = nullptr;
    if (TTF_WasInit() || TTF_Init() == 0) {
        const std::string& bytes = FontFile();
        face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                              size);
    }
    if (!face)
        throw FontFault();
    TTF_SetFontHinting(face, TTF_HINTING_NONE);
    return face;
}

/// The shared face of that size, under the lock.
TTF_Font* Face(int size) {
    // Kept for the whole run.
    static auto& faces = *new std::map<int, TTF_Font*>;
    TTF_Font*& face = faces[size];
    if (!face)
        face = OpenFace(size);
    return face;
}

/// The calling thread's face for drawing, set to a size at a time: changing it takes microseconds
/// where opening another takes a seventh of a millisecond.
class DrawingFace {
public:
    DrawingFace() = default;
    DrawingFace(const DrawingFace&) = delete;
    DrawingFace& operator=(const DrawingFace&) = delete;
    ~DrawingFace() {
        if (_face) {
            const std::scoped_lock lock(gFaceLock);
            TTF_CloseFont(_face);
        }
    }

    TTF_Font* At(int size) {
        if (!_face) {
            const std::scoped_lock lock(gFaceLock);
            _face = OpenFace(size);
        } else if (size != _size && TTF_SetFontSize(_face, size) != 0) {
            throw FontFault();
        }
        _size = size;
        return _face;
    }

private:
    TTF_Font* _face = nullptr;
    int _size = 0;
};

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* face, char32_t letter) {
    Metrics m;
    TTF_GlyphMetrics32(face, letter, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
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

/// The empty pixels all around a letter, for its outline and drop or for none.
int MarginOf(int size, bool outline) {
    return outline ? static_cast<int>((Font::kOutline + Font::kDrop) * size) + 3 : 1;
}

Font::Box BoxOf(const Metrics& metrics, int margin) {
    if (metrics.right <= metrics.left)
        return {};
    return {metrics.right - metrics.left + 2 * margin, metrics.top - metrics.bottom + 2 * margin,
            Vec2(metrics.left - margin, metrics.top + margin)};
}

/// The letter with `margin` empty pixels all around, in its box even where SDL_ttf fails.
Pixels Plain(TTF_Font* face, char32_t letter, const Metrics& metrics, int margin) {
    const Font::Box box = BoxOf(metrics, margin);
    if (box.width == 0)
        return {};
    Pixels pixels(box.width, box.height);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
        TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!line)
        return pixels;
    // SDL_ttf draws a whole line, and moves a letter that would stick out of it.
    const int left = std::max(metrics.left, 0) - margin;
    const int top = std::max(TTF_FontAscent(face) - metrics.top, 0) - margin;
    for (int y = std::max(-top, 0); y < std::min(pixels.height, line->h - top); ++y) {
        const auto* row = static_cast<const Uint32*>(line->pixels) + (y + top) * line->pitch / 4;
        for (int x = std::max(-left, 0); x < std::min(pixels.width, line->w - left); ++x)
            pixels.At(x, y).fill(row[x + left] >> 24);
    }
    return pixels;
}

/// A letter's shape, as coverage alone.
struct Shape {
    Font::Box box;
    std::vector<std::uint8_t> cover;
};

/// A new scene's atlas starts empty and draws again most of the letters that the last one drew,
/// so their shapes are kept, up to a bound, under `gKeptLock`. A shape is shared, so that it is
/// copied without the lock.
class KeptShapes {
public:
    std::shared_ptr<const Shape> Find(char32_t letter, int size, bool outline) const {
        const auto found = _shapes.find({letter, size, outline});
        return found == _shapes.end() ? nullptr : found->second;
    }

    void Keep(char32_t letter, int size, bool outline, std::shared_ptr<const Shape> shape) {
        const std::size_t bytes = shape->cover.size();
        if (bytes == 0 || _bytes + bytes > kMostBytes)
            return;
        if (_shapes.try_emplace({letter, size, outline}, std::move(shape)).second)
            _bytes += bytes;
    }

private:
    static constexpr std::size_t kMostBytes = 2 << 20;
    std::map<std::tuple<char32_t, int, bool>, std::shared_ptr<const Shape>> _shapes;
    std::size_t _bytes = 0;
};

KeptShapes& Kept() {
    // Kept for the whole run.
    static auto& kept = *new KeptShapes;
    return kept;
}

std::shared_ptr<const Shape> KeptShape(char32_t letter, int size, bool outline) {
    const std::scoped_lock lock(gKeptLock);
    return Kept().Find(letter, size, outline);
}

void KeepShape(char32_t letter, int size, bool outline, Font::Box box, const Pixels& pixels) {
    auto shape = std::make_shared<Shape>();
    shape->box = box;
    shape->cover.reserve(pixels.data.size());
    for (const Rgba& pixel : pixels.data)
        shape->cover.push_back(pixel[3]);
    const std::scoped_lock lock(gKeptLock);
    Kept().Keep(letter, size, outline, std::move(shape));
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
    static const float height = [] {
        const std::scoped_lock lock(gFaceLock);
        return MetricsOf(Face(kMeasuringSize), U'H').top / float{kMeasuringSize};
    }();
    return height;
}

float Font::Advance(char32_t letter, char32_t next) {
    const std::scoped_lock lock(gFaceLock);
    static std::map<std::pair<char32_t, char32_t>, float> known;
    if (const auto found = known.find({letter, next}); found != known.end())
        return found->second;
    const int advance = MetricsOf(Face(kMeasuringSize), letter).advance + Kerning(letter, next);
    return known[{letter, next}] = advance / float{kMeasuringSize};
}

Font::Box Font::Measure(char32_t letter, int size, bool outline) {
    if (const std::shared_ptr<const Shape> kept = KeptShape(letter, size, outline))
        return kept->box;
    const std::scoped_lock lock(gFaceLock);
    return BoxOf(MetricsOf(Face(size), letter), MarginOf(size, outline));
}

Pixels Font::Rasterize(char32_t letter, int size, bool outline) {
    if (const std::shared_ptr<const Shape> kept = KeptShape(letter, size, outline)) {
        Pixels pixels(kept->box.width, kept->box.height);
        std::ranges::transform(kept->cover, pixels.data.begin(), [](std::uint8_t cover) {
            return Rgba{cover, cover, cover, cover};
        });
        return pixels;
    }
    static thread_local DrawingFace drawing;
    TTF_Font* const face = drawing.At(size);
    const int margin = MarginOf(size, outline);
    const Metrics metrics = MetricsOf(face, letter);
    Pixels pixels = Plain(face, letter, metrics, margin);
    KeepShape(letter, size, outline, BoxOf(metrics, margin), pixels);
    return pixels;
}

Pixels Font::Outline(const Pixels& filled, int size) {
    return Outlined(filled, kOutline * static_cast<float>(size), kDrop * static_cast<float>(size));
}

} // namespace vex
