#pragma once

#include "engine/render/Sprite.h"

#include <span>

namespace vex {

class Atlas;
class Clip;
class Mesh;
struct AtlasRegion;
struct MeshVertex;

/// A corner of a textured triangle.
struct Vertex {
    Vec2 position;
    /// Within the sprite: (0, 0) is its lower left corner and (1, 1) its upper right. No wrapping.
    Vec2 uv;
    Color color;
};

/// What a `Graphic` draws with. Every colour is multiplied by the tint, and an empty sprite
/// paints plain colour. What lies off the screen or is wholly transparent costs next to nothing.
class Painter {
public:
    /// How the painter starts on one graphic.
    struct Setup {
        Affine nodeToWorld;
        Affine worldToScreen;
        Color tint;
        float alpha = 1;
        float intensity = 1;
        bool additive = false;
        const Clip* clip = nullptr;
        bool cutout = false;
    };

    Painter(Mesh& mesh, Atlas& atlas, const Setup& setup);

    /// From now on positions are world units; at first they are units of the graphic's node.
    void UseWorldSpace();
    void UseLocalSpace();
    /// Starts as the graphic's `additive`.
    void SetAdditive(bool additive) { _setup.additive = additive; }
    /// Starts as the graphic's colour.
    void SetTint(Color tint) { _setup.tint = tint; }

    /// The sprite at its own size, its pivot at the origin of `place`.
    void Draw(Sprite sprite, const Affine& place, Color color = kWhite);
    /// The part `uv` of the sprite, stretched over `area`.
    void Quad(Sprite sprite, const Rect& area, const Rect& uv = {{0, 0}, {1, 1}},
              Color color = kWhite);
    /// Every three vertices make a triangle.
    void Triangles(Sprite sprite, std::span<const Vertex> vertices);
    /// Every vertex makes a triangle with the two before it.
    void Strip(Sprite sprite, std::span<const Vertex> vertices);
    /// A letter that starts at `pen` on its baseline, or the outline and drop that lie behind it.
    void Glyph(char32_t letter, Vec2 pen, float size, bool outline, Color color);

    /// Whether any of `area` may be seen, to skip a whole figure at once.
    bool IsVisible(const Rect& area) const;
    /// Makes `Quad` take its pixels from a copy sharp enough for the sprite at `scale` times its
    /// size, however a part is stretched: the slices of one picture must all use the same.
    void FixDetail(float scale) { _fixedDetail = scale; }

private:
    void EmitTriangles(Sprite sprite, std::span<const Vertex> vertices, std::size_t stride);
    /// A quad whose opaque part, if it has a large one, is drawn apart without blending.
    void EmitQuad(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                  const Rect& uv, Color color);
    /// The part of such a quad, from (0, 0) to (1, 1) across it, that shows only opaque pixels
    /// and is large enough on the screen to spare the drawing of what it covers; or empty.
    Rect OpaquePart(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                    const Rect& uv, const std::array<std::uint8_t, 4>& color) const;
    /// The part `part` of such a quad.
    void EmitPart(const AtlasRegion& region, const Affine& toScreen, const Rect& area,
                  const Rect& uv, const std::array<std::uint8_t, 4>& color, const Rect& part,
                  bool opaque);
    void Emit(int page, std::span<const MeshVertex> polygon, bool opaque = false);
    std::array<std::uint8_t, 4> Pack(Color color) const;

    Mesh& _mesh;
    Atlas& _atlas;
    Setup _setup;
    Affine _toScreen;
    Rect _visible;
    float _fixedDetail = 0;
};

} // namespace vex
