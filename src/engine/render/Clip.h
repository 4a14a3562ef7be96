#pragma once

#include "engine/render/Mesh.h"

namespace vex {

class Mask;

/// A mask's shape on the screen. It cuts polygons, so that masked things need no draw call of
/// their own and masks may be scaled and turned.
class Clip {
public:
    /// Takes the shape of `mask`, within the clip of the masks above it, if any.
    void Set(const Mask& mask, const Affine& toScreen, const Clip* outer);

    /// Nothing that this clip and the outer ones let through lies beyond these.
    const Rect& Bounds() const { return _bounds; }
    /// Adds what lies of a convex polygon inside this clip, or else outside it, to `mesh`.
    /// The outer clips apply either way. An `opaque` polygon stays so where it is kept whole or
    /// cut straight; around a hole, where the edge is soft, it is blended.
    void Emit(Mesh& mesh, int page, std::span<const MeshVertex> polygon, bool outside,
              bool opaque = false) const;

private:
    using Polygon = std::vector<MeshVertex>;

    void EmitWedge(Mesh& mesh, int page, Vec2 from, Vec2 to, bool last) const;
    /// Moves `corner` onto the first of `others` that lies within a hair of it.
    static void JoinCorner(Vec2& corner, std::span<const Vec2> others);
    void KeepInside(Polygon& polygon) const;
    /// Keeps what lies to the left of the line from `from` to `to`.
    void Cut(Polygon& polygon, Vec2 from, Vec2 to) const;

    const Clip* _outer = nullptr;
    /// The inside is to the left of each side; none when the shape has no area.
    std::vector<Vec2> _corners;
    Vec2 _center;
    Rect _bounds;
    // Kept between polygons to spare allocations.
    mutable Polygon _whole;
    mutable Polygon _piece;
    mutable Polygon _rim;
    mutable Polygon _kept;
    /// The corners of the first wedge and of the last one made, which the next one joins.
    mutable std::vector<Vec2> _firstWedge;
    mutable std::vector<Vec2> _lastWedge;
    mutable std::vector<Vec2> _joined;
};

} // namespace vex
