#include "engine/render/Atlas.h"

#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteData.h"

#include <algorithm>
#include <utility>

namespace vex {
namespace {

constexpr int kPageSide = 2048;
/// A picture with a longer side gets a page of its own.
constexpr int kLongestShared = 1024;
/// Beyond this many texels to a pixel, bilinear filtering starts to skip some.
constexpr float kMostTexelsPerPixel = 1.7f;
/// The steps from grey to full colour; each that is drawn costs a copy of the picture.
constexpr int kFullSaturation = 6;
constexpr int kGlyphSizes[] = {10, 13, 16, 20, 26, 32, 40, 52, 64, 84, 108, 144, 192, 256};

int LevelFor(int width, const SpriteData& sprite, float scale, int levels) {
    float texelsPerPixel = width / (sprite.box.Size().x * scale);
    int level = 0;
    for (; texelsPerPixel > kMostTexelsPerPixel && level + 1 < levels; ++level)
        texelsPerPixel /= 2;
    return level;
}

} // namespace

AtlasRegion Atlas::Find(Sprite sprite, float scale, float intensity) {
    if (!sprite) {
        if (_white.page < 0)
            _white = Place(Pixels(1, 1, {255, 255, 255, 255}), {1, 1});
        return _white;
    }
    const SpriteData& data = sprite.Data();
    if (data.imageNumber >= std::ssize(_pictures))
        _pictures.resize(data.imageNumber + 1);
    Picture& picture = _pictures[data.imageNumber];
    const int saturation =
        static_cast<int>(std::clamp(intensity, 0.0f, 1.0f) * kFullSaturation + 0.5f);
    if (picture.width < 0)
        return {};
    if (picture.width > 0) {
        const AtlasRegion& region =
            Slot(data, LevelFor(picture.width, data, scale, kLevels), saturation);
        if (region.page >= 0)
            return region;
    }
    return AddSprite(data, picture, scale, saturation);
}

AtlasRegion& Atlas::Slot(const SpriteData& sprite, int level, int saturation) {
    if (saturation == kFullSaturation)
        return _pictures[sprite.imageNumber].levels[level];
    return _greyed[(sprite.imageNumber * kLevels + level) * kFullSaturation + saturation];
}

AtlasRegion Atlas::AddSprite(const SpriteData& sprite, Picture& picture, float scale,
                             int saturation) {
    Pixels pixels;
    try {
        pixels = Pixels::Load(sprite.image);
    } catch (const DataError& fault) {
        Log::Error("sprite {}: {}", sprite.name, fault.what());
        picture.width = -1;
        return {};
    }
    picture.width = pixels.width;
    const int level = LevelFor(picture.width, sprite, scale, kLevels);
    const Vec2 size = Vec2(pixels.width, pixels.height) / static_cast<float>(1 << level);
    for (int i = 0; i < level; ++i)
        pixels = pixels.Halved();
    if (saturation < kFullSaturation)
        pixels.Desaturate(saturation / float{kFullSaturation});
    return Slot(sprite, level, saturation) = Place(pixels, size);
}

const Atlas::Glyph& Atlas::FindGlyph(char32_t letter, float size, bool outline) {
    const int* bucket = std::begin(kGlyphSizes);
    while (*bucket < size && bucket + 1 != std::end(kGlyphSizes))
        ++bucket;
    const auto [entry, isNew] = _glyphs.try_emplace(letter << 10 | *bucket << 1 | outline);
    if (isNew) {
        const Font::Glyph drawn = Font::Rasterize(letter, *bucket, outline);
        const Vec2 extent(drawn.pixels.width, drawn.pixels.height);
        const Vec2 corner{drawn.corner.x, drawn.corner.y - extent.y};
        if (!drawn.pixels.data.empty())
            entry->second = {Place(drawn.pixels, extent),
                             {corner / Vec2(*bucket), (corner + extent) / Vec2(*bucket)}};
    }
    return entry->second;
}

AtlasRegion Atlas::Place(const Pixels& pixels, Vec2 size) {
    Upload upload{.pixels = pixels.Padded()};
    const int width = upload.pixels.width;
    const int height = upload.pixels.height;
    if (std::max(width, height) > kLongestShared) {
        upload.page = static_cast<int>(_pages.size());
        _pages.push_back({width, height});
    } else {
        Shelf& shelf = ShelfFor(width, height);
        upload.page = shelf.page;
        upload.x = std::exchange(shelf.used, shelf.used + width);
        upload.y = shelf.y;
    }
    const Vec2 pageSize(_pages[upload.page].width, _pages[upload.page].height);
    const AtlasRegion region{upload.page, Vec2(upload.x + 1, upload.y + 1 + size.y) / pageSize,
                             Vec2{size.x, -size.y} / pageSize};
    _uploads.push_back(std::move(upload));
    return region;
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const int rounded = (height + 7) / 8 * 8;
    for (Shelf& shelf : _shelves)
        if (shelf.height >= height && shelf.height <= rounded * 4 / 3 &&
            shelf.used + width <= kPageSide)
            return shelf;
    if (!_shelves.empty()) {
        const Shelf last = _shelves.back();
        if (last.y + last.height + rounded <= kPageSide)
            return _shelves.emplace_back(Shelf{last.page, last.y + last.height, rounded});
    }
    _pages.push_back({kPageSide, kPageSide});
    return _shelves.emplace_back(Shelf{static_cast<int>(_pages.size()) - 1, 0, rounded});
}

std::vector<Atlas::Upload> Atlas::TakeUploads() {
    return std::exchange(_uploads, {});
}

std::size_t Atlas::Bytes() const {
    std::size_t bytes = 0;
    for (const Page& page : _pages)
        bytes += sizeof(Rgba) * page.width * page.height;
    return bytes;
}

} // namespace vex
