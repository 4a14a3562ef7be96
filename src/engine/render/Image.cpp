/*
 * Draws a sprite, or plain colour without one, over the rectangle that `Area` gives. `Draw` takes
 * one of four routes: a radial fan of triangles, repeated tiles, nine slices or a single quad. All
 * but the fan first cut the area down with `Filled`. The quad cuts its texture part along with its
 * area, so a partial fill crops the picture and does not squeeze it.
 */
#include "engine/render/Image.h"

#include "engine/render/Painter.h"
#include "engine/render/SpriteData.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

/// Where the three slices along one axis begin and end, on the node and in the sprite.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

// Works on one axis, 0 for x and 1 for y. Borders of 20 and 10 on a sprite 100 wide give the uv
// cuts 0, 0.2, 0.9 and 1.
Cuts Slice(const SpriteData& sprite, const Rect& area, int axis, bool flipped) {
    float low = sprite.borderMin[axis];
    float high = sprite.borderMax[axis];
    const float native = sprite.box.Size()[axis];
    std::array<float, 4> uv{0, low / native, 1 - high / native, 1};
    // A flip reverses the uv cuts, so the borders must change ends with them, or each cap would be
    // stretched to the other's width.
    if (flipped) {
        std::ranges::reverse(uv);
        std::swap(low, high);
    }
    const float from = area.min[axis];
    const float to = area.max[axis];
    const float inner = from + low;
    if (low + high <= to - from)
        return {{from, inner, to - high, to}, uv};
    // Too little room for both borders: they share it in proportion and the middle slice gets no
    // width. Borders of 30 and 10 in 20 units meet at 15.
    const float seam = from + (to - from) * low / (low + high);
    return {{from, seam, seam, to}, uv};
}

/// The part of `uv` that `part` of `area` shows.
Rect UvOfPart(const Rect& uv, const Rect& area, const Rect& part) {
    const Vec2 scale = uv.Size() / area.Size();
    return {uv.min + (part.min - area.min) * scale, uv.min + (part.max - area.min) * scale};
}

} // namespace

VEX_COMPONENT(Image);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fit", fit);
    fields("fill", fill);
    fields("fillFrom", fillFrom);
    fields("fillAngle", fillAngle);
    fields("clockwise", clockwise);
    fields("tiled", tiled);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

Vec2 Image::PreferredSize() const {
    return sprite.Box().Size();
}

void Image::CopyLook(Node& target) const {
    Image& copy = AddLookalike<Image>(target);
    copy.sprite = sprite;
    copy.fit = fit;
    copy.fill = fill;
    copy.fillFrom = fillFrom;
    copy.fillAngle = fillAngle;
    copy.clockwise = clockwise;
    copy.tiled = tiled;
    copy.flipX = flipX;
    copy.flipY = flipY;
}

// Without a sprite the node keeps the size it has.
void Image::SetNativeSize() {
    if (sprite)
        Self().SetSize(sprite.Box().Size());
}

Rect Image::Area() const {
    const Rect rect = Self().LocalRect();
    if (!sprite)
        return rect;
    const Rect& box = sprite.Box();
    // The box lies around the pivot, so a flip mirrors the area about the node and not only the
    // picture within it.
    if (rect.Size() == Vec2{})
        return Affine::From({}, 0, {flipX ? -1 : 1, flipY ? -1 : 1}).Bounds(box);
    if (fit != ImageFit::Contain)
        return rect;
    // The smaller ratio wins: a 50 by 50 sprite in 200 by 100 has room for 4 and 2 times its size,
    // and gets a centred 100 by 100.
    const Vec2 room = rect.Size() / box.Size();
    const Vec2 half = box.Size() * std::min(room.x, room.y) * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::Draw(Painter& painter) {
    const Rect area = Area();
    // The sizes are divided by further on, so an empty area must stop here. Written as a negation,
    // the first test also turns away a fill that is NaN.
    if (!(fill > 0) || area.Size().x <= 0 || area.Size().y <= 0 || !painter.IsVisible(area))
        return;
    // A radial fill of 1 or more goes on to the other routes, where `Filled` leaves its area
    // whole. Below 1 it ignores tiling and slices.
    if (fillFrom == FillFrom::Radial && fill < 1) {
        DrawRadial(painter, area);
    } else if (sprite && tiled) {
        DrawTiled(painter, Filled(area));
    } else if (sprite && sprite.Data().IsSliced() && fit == ImageFit::Stretch) {
        DrawSliced(painter, Filled(area));
    } else {
        const Rect shown = Filled(area);
        painter.Quad(sprite, shown, UvOfPart(WholeUv(area), area, shown));
    }
}

// A fill above 1 counts as 1. At 0.25 from the left, an area 200 wide loses 150 on its right.
Rect Image::Filled(Rect area) const {
    const Vec2 missing = area.Size() * (1 - std::min(fill, 1.0f));
    if (fillFrom == FillFrom::Left)
        area.max.x -= missing.x;
    else if (fillFrom == FillFrom::Right)
        area.min.x += missing.x;
    else if (fillFrom == FillFrom::Bottom)
        area.max.y -= missing.y;
    else if (fillFrom == FillFrom::Top)
        area.min.y += missing.y;
    return area;
}

// A flipped rectangle has its min above its max; the signed size then runs the texture backwards
// in `UvOfPart`.
Rect Image::Flipped(Rect uv) const {
    if (flipX)
        std::swap(uv.min.x, uv.max.x);
    if (flipY)
        std::swap(uv.min.y, uv.max.y);
    return uv;
}

Rect Image::WholeUv(const Rect& area) const {
    Vec2 half{0.5f, 0.5f};
    if (sprite && fit == ImageFit::Cover) {
        // A 50 by 50 sprite over 200 by 100 stretches by 4 and 2, so `half` becomes 0.5 by 0.25
        // and the uv shows only the middle half of the height.
        const Vec2 stretch = area.Size() / sprite.Box().Size();
        half *= stretch / std::max(stretch.x, stretch.y);
    }
    return Flipped({0.5f - half, 0.5f + half});
}

void Image::DrawSliced(Painter& painter, const Rect& area) const {
    const Cuts x = Slice(sprite.Data(), area, 0, flipX);
    const Cuts y = Slice(sprite.Data(), area, 1, flipY);
    painter.FixDetail(1);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.Quad(sprite,
                         {{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
                         {{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}});
}

void Image::DrawTiled(Painter& painter, const Rect& area) const {
    const Vec2 step = sprite.Box().Size();
    const Vec2 count = glm::ceil(area.Size() / step);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect tile{area.min + step * Vec2(column, row),
                            area.min + step * Vec2(column + 1, row + 1)};
            // Tiles at the upper and right edges are cut, not squeezed: with a step of 50 in 120
            // units, the third shows 20 units and 0.4 of its uv.
            const Rect shown{tile.min, glm::min(tile.max, area.max)};
            painter.Quad(sprite, shown, UvOfPart(Flipped({{0, 0}, {1, 1}}), tile, shown));
        }
    }
}

void Image::DrawRadial(Painter& painter, const Rect& area) const {
    const Rect uv = WholeUv(area);
    const auto vertexAt = [&](Vec2 fraction) {
        return Vertex{area.min + area.Size() * fraction, uv.min + uv.Size() * fraction, kWhite};
    };
    // Dividing by the larger component pushes the direction out to the edge of the unit square, so
    // 45 degrees lands on the corner (1, 1) whatever the area's proportions.
    const auto rimAt = [&](float degrees) {
        const Vec2 direction = DirectionAt(degrees);
        return vertexAt(0.5f +
                        direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // One triangle for each side of the rectangle that the sweep touches.
    const float sweep = 360 * fill;
    // The sweep is walked counter-clockwise either way; a clockwise one starts at its far end. A
    // quarter from 90 degrees runs from 0 to 90.
    float from = clockwise ? fillAngle - sweep : fillAngle;
    const float end = from + sweep;
    // Starts at the first corner strictly past `from`: 45 for 0, 135 for 45. Each triangle must
    // end at a corner, or its straight edge would cut that corner off.
    for (float corner = 45 + 90 * std::floor((from + 45) / 90); from < end; corner += 90) {
        const float to = std::min(corner, end);
        painter.Triangles(sprite, std::array{vertexAt({0.5f, 0.5f}), rimAt(from), rimAt(to)});
        from = to;
    }
}

} // namespace vex
