/*
 * Turns sprites, stretched quads, triangles, strips and letters into screen-space polygons for one
 * `Mesh`. Each drawing call first drops what it can tell would show nothing, then asks the atlas
 * for a region sharp enough for the size on the screen, and sends its corners through `Emit`,
 * which picks between the clip and the mesh. Quads pass through `EmitQuad`, which cuts out a large
 * opaque middle; triangles are always blended. `_toScreen` is shared state, so a switch between
 * world and local space affects only later calls.
 */
#include "engine/render/Painter.h"

#include "engine/render/Atlas.h"
#include "engine/render/Clip.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr Rect kWholeSprite{{0, 0}, {1, 1}};
/// In pixels: an opaque part any narrower would spare little beneath it for the draw call that
/// it costs.
constexpr float kLeastOpaqueSide = 64;

/// Pixels to the unit along the longer axis, each axis first stretched by `stretch`.
float ScaleOf(const Affine& toScreen, Vec2 stretch = {1, 1}) {
    const Affine& t = toScreen;
    // These are the lengths of the transformed axes, so rotation and mirroring do not alter them.
    // Axes of 2 and 3 pixels with a stretch of {2, 1} give squares of 16 and 9, and a result of 4.
    return std::sqrt(std::max((t.x.x * t.x.x + t.x.y * t.x.y) * stretch.x * stretch.x,
                              (t.y.x * t.y.x + t.y.y * t.y.y) * stretch.y * stretch.y));
}

/// The most that any edge magnifies the sprite.
float StretchOf(Sprite sprite, std::span<const Vertex> vertices, std::size_t stride) {
    float most = 0;
    // Measures the two edges that leave a triangle's first corner: one that covers 50 units of art
    // and is drawn 150 long gives 3. An edge whose ends share a uv is passed over, as it would
    // divide by zero. An empty sprite gives 0.
    for (std::size_t i = 0; sprite && i + 2 < vertices.size(); i += stride) {
        for (const Vertex& other : {vertices[i + 1], vertices[i + 2]}) {
            const float art = glm::length((other.uv - vertices[i].uv) * sprite.Box().Size());
            if (art > 0)
                most = std::max(most, glm::distance(other.position, vertices[i].position) / art);
        }
    }
    return most;
}

std::uint8_t ToByte(float value) {
    return value >= 1 ? 255 : value > 0 ? static_cast<std::uint8_t>(value * 255 + 0.5f) : 0;
}

} // namespace

Painter::Painter(Mesh& mesh, Atlas& atlas, const Setup& setup)
    : _mesh(mesh), _atlas(atlas), _setup(setup), _visible{{}, Screen::Size()} {
    // A cutout leaves the whole screen visible, so that nothing is skipped merely for lying
    // outside the clip's bounds.
    if (setup.clip && !setup.cutout)
        _visible = {glm::max(_visible.min, setup.clip->Bounds().min),
                    glm::min(_visible.max, setup.clip->Bounds().max)};
    UseLocalSpace();
}

void Painter::UseWorldSpace() {
    _toScreen = _setup.worldToScreen;
}

void Painter::UseLocalSpace() {
    _toScreen = _setup.worldToScreen * _setup.nodeToWorld;
}

bool Painter::IsVisible(const Rect& area) const {
    return _toScreen.Bounds(area).Overlaps(_visible);
}

void Painter::Draw(Sprite sprite, const Affine& place, Color color) {
    const Affine toScreen = _toScreen * place;
    if (!sprite || color.a <= 0 || toScreen.Determinant() == 0 ||
        !toScreen.Bounds(sprite.Box()).Overlaps(_visible))
        return;
    EmitQuad(_atlas.Find(sprite, ScaleOf(toScreen), _setup.intensity), toScreen, sprite.Box(),
             kWholeSprite, color);
}

void Painter::Quad(Sprite sprite, const Rect& area, const Rect& uv, Color color) {
    const Vec2 size = area.Size();
    if (color.a <= 0 || size.x * size.y * _toScreen.Determinant() == 0 || !IsVisible(area))
        return;
    // The size in sprite units of the part shown. `abs` allows for a mirrored `uv`, and the floor
    // keeps the division below from a zero where `uv` has no extent. Half of a sprite 100 wide,
    // spread over an area 200 wide, is art of 50 and a stretch of 4.
    const Vec2 art = glm::max(glm::abs(uv.Size()) * sprite.Box().Size(), 1e-3f);
    const float scale = ScaleOf(_toScreen, _fixedDetail > 0 ? Vec2(_fixedDetail) : size / art);
    EmitQuad(_atlas.Find(sprite, scale, _setup.intensity), _toScreen, area, uv, color);
}

void Painter::Triangles(Sprite sprite, std::span<const Vertex> vertices) {
    EmitTriangles(sprite, vertices, 3);
}

void Painter::Strip(Sprite sprite, std::span<const Vertex> vertices) {
    EmitTriangles(sprite, vertices, 1);
}

void Painter::Glyph(char32_t letter, Vec2 pen, float size, bool outline, Color color) {
    const float pixels = size * ScaleOf(_toScreen);
    if (letter <= U' ' || pixels < 1)
        return;
    // Neighbours' outlines overlap, and would show as dark spots unless they fade first.
    if (outline)
        color.a *= std::min(_setup.tint.a * _setup.alpha, 1.0f);
    const Atlas::Glyph& glyph = _atlas.FindGlyph(letter, pixels, outline);
    EmitQuad(glyph.region, _toScreen, {pen + glyph.area.min * size, pen + glyph.area.max * size},
             kWholeSprite, color);
}

void Painter::EmitTriangles(Sprite sprite, std::span<const Vertex> vertices, std::size_t stride) {
    if (vertices.size() < 3)
        return;
    Rect bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices)
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    if (!IsVisible(bounds))
        return;
    const float scale = ScaleOf(_toScreen) * StretchOf(sprite, vertices, stride);
    const AtlasRegion region = _atlas.Find(sprite, scale, _setup.intensity);
    // Clamping keeps a corner from reaching past the region into whatever else shares the page.
    const auto convert = [&](const Vertex& vertex) {
        return MeshVertex{_toScreen.Point(vertex.position), Pack(vertex.color),
                          region.origin + region.span * glm::clamp(vertex.uv, 0.0f, 1.0f)};
    };
    // One or two vertices left over make no triangle: seven vertices give two at a stride of 3 and
    // five at a stride of 1.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += stride)
        Emit(region.page,
             std::array{convert(vertices[i]), convert(vertices[i + 1]), convert(vertices[i + 2])});
}

void Painter::EmitQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                       const Rect& uv, Color color) {
    const Rgba packed = Pack(color);
    const Rect inner = OpaquePart(region, toScreen, area, uv, packed);
    if (inner.Size().x <= 0) {
        EmitPart(region, toScreen, area, uv, packed, kWholeSprite, false);
        return;
    }
    // Below and above the opaque part across the whole quad, then on either side of it.
    const Rect around[] = {{{0, 0}, {1, inner.min.y}},
                           {{0, inner.max.y}, {1, 1}},
                           {{0, inner.min.y}, {inner.min.x, inner.max.y}},
                           {{inner.max.x, inner.min.y}, {1, inner.max.y}}};
    // The four strips and the middle share edges but no area, so no translucent pixel is blended
    // twice. A strip is empty where the opaque part reaches the edge of the quad.
    for (const Rect& part : around)
        if (part.Size().x > 0 && part.Size().y > 0)
            EmitPart(region, toScreen, area, uv, packed, part, false);
    EmitPart(region, toScreen, area, uv, packed, inner, true);
}

Rect Painter::OpaquePart(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                         const Rect& uv, const Rgba& color) const {
    // `Pack` gives additive colours an opacity of 0, so added light never counts as opaque,
    // whatever the sprite holds.
    if (color[3] < 255 || region.opaque.Size().x <= 0)
        return {};
    Rect part;
    for (const int axis : {0, 1}) {
        const float along = uv.max[axis] - uv.min[axis];
        if (along == 0)
            return {};
        // Turns the sprite's opaque range into a range across the quad. With 0.2 to 0.8 opaque and
        // a `uv` from 0.5 to 1, this gives -0.6 to 0.6, clamped to 0 to 0.6. A mirrored `uv` swaps
        // the two ends, which the min and max put in order.
        const float from = (region.opaque.min[axis] - uv.min[axis]) / along;
        const float to = (region.opaque.max[axis] - uv.min[axis]) / along;
        part.min[axis] = std::clamp(std::min(from, to), 0.0f, 1.0f);
        part.max[axis] = std::clamp(std::max(from, to), 0.0f, 1.0f);
    }
    const Vec2 size = part.Size() * area.Size();
    const float wide = glm::length(toScreen.x) * std::abs(size.x);
    const float tall = glm::length(toScreen.y) * std::abs(size.y);
    return std::min(wide, tall) < kLeastOpaqueSide ? Rect{} : part;
}

void Painter::EmitPart(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                       const Rect& uv, const Rgba& color, const Rect& part, bool opaque) {
    const auto within = [](const Rect& whole, Vec2 at) { return whole.min + whole.Size() * at; };
    const Rect place{within(area, part.min), within(area, part.max)};
    const Vec2 from = region.origin + region.span * within(uv, part.min);
    const Vec2 to = region.origin + region.span * within(uv, part.max);
    const MeshVertex corners[] = {
        {toScreen.Point(place.min), color, from},
        {toScreen.Point({place.max.x, place.min.y}), color, {to.x, from.y}},
        {toScreen.Point(place.max), color, to},
        {toScreen.Point({place.min.x, place.max.y}), color, {from.x, to.y}}};
    Emit(region.page, corners, opaque);
}

void Painter::Emit(int page, std::span<const MeshVertex> polygon, bool opaque) {
    if (page < 0)
        return;
    if (_setup.clip)
        _setup.clip->Emit(_mesh, page, polygon, _setup.cutout, opaque);
    else
        _mesh.Add(page, polygon, opaque);
}

Rgba Painter::Pack(Color color) const {
    color = color * _setup.tint;
    if (_setup.intensity < 1) {
        const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
        color = Mix({grey, grey, grey, color.a}, color, std::max(_setup.intensity, 0.0f));
    }
    const float alpha = std::min(color.a * _setup.alpha, 1.0f);
    // Premultiplied blending adds the colour in full and dims what lies beneath by the opacity, so
    // an opacity of 0 only adds light. Half-opaque red packs to 128, 0, 0, 128, or to 128, 0, 0, 0
    // when additive.
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
            ToByte(_setup.additive ? 0 : alpha)};
}

} // namespace vex
