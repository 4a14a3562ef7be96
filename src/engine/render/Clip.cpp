/*
 * Cuts convex polygons by a mask's outline in screen pixels, one side at a time. Set prepares the
 * corners and must come before Emit, which first applies the outer clips through their chain of
 * pointers. What is inside is then added in one piece, while the outside is split into a wedge per
 * side, each with a rim that fades towards the hole. The scratch polygons are shared by the calls
 * on one clip, so two threads must not emit through the same one.
 */
#include "engine/render/Clip.h"

#include "engine/render/Mask.h"

#include <algorithm>

namespace vex {
namespace {

/// The pixels over which a cut-out fades in, so that its edge shows no steps.
constexpr float kSoftEdge = 1.5f;
/// Corners of two wedges closer than this, in pixels, are one.
constexpr float kSameCorner = 1.f / 64;

MeshVertex Between(const MeshVertex& a, const MeshVertex& b, float amount) {
    MeshVertex mixed{glm::mix(a.position, b.position, amount), {}, glm::mix(a.uv, b.uv, amount)};
    for (int c = 0; c < 4; ++c)
        mixed.color[c] =
            static_cast<std::uint8_t>(a.color[c] + (b.color[c] - a.color[c]) * amount + 0.5f);
    return mixed;
}

} // namespace

void Clip::Set(const Mask& mask, const Affine& toScreen, const Clip* outer) {
    const Rect rect = mask.Self().LocalRect();
    // Only the pointer is kept, so the outer clip must stay in place for as long as this one is
    // used.
    _outer = outer;
    _center = toScreen.Point(rect.Center());
    _bounds = toScreen.Bounds(rect);
    mask.Outline(_corners);
    // The signed area in square pixels. Below 1 the shape counts as empty: nothing is inside it,
    // and the outside is the whole polygon.
    const float area = toScreen.Determinant() * rect.Size().x * rect.Size().y;
    if (std::abs(area) < 1 || rect.Size().x < 0 || rect.Size().y < 0)
        _corners.clear();
    for (Vec2& corner : _corners)
        corner = toScreen.Point(corner);
    // A negative area means that the transform mirrors, as the screen's downward y does by itself.
    // Reversing the corners keeps the inside to the left of each side, which the cuts rely on.
    if (area < 0)
        std::ranges::reverse(_corners);
    if (outer)
        _bounds = {glm::max(_bounds.min, outer->_bounds.min),
                   glm::min(_bounds.max, outer->_bounds.max)};
}

void Clip::Emit(Mesh& mesh, int page, std::span<const MeshVertex> polygon, bool outside,
                bool opaque) const {
    _whole.assign(polygon.begin(), polygon.end());
    // For the outside, this clip's own shape is skipped here and only the outer ones cut.
    for (const Clip* clip = outside ? _outer : this; clip; clip = clip->_outer)
        clip->KeepInside(_whole);
    if (!outside || _corners.empty()) {
        mesh.Add(page, _whole, opaque);
        return;
    }
    // The outside is one wedge beyond each side; neighbours share their edges, so none cracks.
    _firstWedge.clear();
    // Corners left from an earlier polygon must not attract those of this one.
    _lastWedge.clear();
    for (std::size_t i = 0; i < _corners.size(); ++i) {
        EmitWedge(mesh, page, _corners[i], _corners[(i + 1) % _corners.size()],
                  i + 1 == _corners.size());
        if (i == 0)
            _firstWedge = _lastWedge;
    }
}

void Clip::EmitWedge(Mesh& mesh, int page, Vec2 from, Vec2 to, bool last) const {
    // The outer edge of the rim lies further from the centre, so the fade eats into what is drawn
    // and never into the hole.
    const Vec2 outerFrom = from + Normalized(from - _center) * kSoftEdge;
    const Vec2 outerTo = to + Normalized(to - _center) * kSoftEdge;
    _piece = _whole;
    // These two cuts leave the sector between the rays from the centre through both corners. The
    // piece then keeps what is beyond the rim, and the rim what lies between it and the hole.
    Cut(_piece, _center, from);
    Cut(_piece, to, _center);
    _rim = _piece;
    Cut(_piece, outerTo, outerFrom);
    Cut(_rim, outerFrom, outerTo);
    Cut(_rim, to, from);
    // Each wedge cuts the line that it shares with the last at points of its own, a hair apart
    // from the last's: far from the hole, the scene behind would show between them as a line.
    _joined.clear();
    for (Polygon* polygon : {&_piece, &_rim})
        for (MeshVertex& vertex : *polygon) {
            JoinCorner(vertex.position, _lastWedge);
            // The last wedge also borders on the first, so it has to meet the corners of both
            // neighbours.
            if (last)
                JoinCorner(vertex.position, _firstWedge);
            _joined.push_back(vertex.position);
        }
    _lastWedge.swap(_joined);
    mesh.Add(page, _piece);

    const Vec2 outwards{to.y - from.y, from.x - to.x};
    // Both distances carry the length of the side as a factor, which cancels in the division
    // below. The smaller one is taken so that the cover reaches 1 at both ends of the outer edge.
    const float width =
        std::min(glm::dot(outerFrom - from, outwards), glm::dot(outerTo - from, outwards));
    if (width <= 0)
        return;
    for (MeshVertex& vertex : _rim) {
        // Halfway across the rim the cover is 0.5, which turns a channel of 200 into 100.
        const float cover =
            std::clamp(glm::dot(vertex.position - from, outwards) / width, 0.f, 1.f);
        for (std::uint8_t& channel : vertex.color)
            channel = static_cast<std::uint8_t>(channel * cover + 0.5f);
    }
    mesh.Add(page, _rim);
}

void Clip::JoinCorner(Vec2& corner, std::span<const Vec2> others) {
    for (const Vec2& other : others)
        if (glm::distance(corner, other) < kSameCorner) {
            corner = other;
            return;
        }
}

void Clip::KeepInside(Polygon& polygon) const {
    if (_corners.empty())
        polygon.clear();
    for (std::size_t i = 0; i < _corners.size() && !polygon.empty(); ++i)
        Cut(polygon, _corners[i], _corners[(i + 1) % _corners.size()]);
}

void Clip::Cut(Polygon& polygon, Vec2 from, Vec2 to) const {
    const Vec2 inwards{from.y - to.y, to.x - from.x};
    const auto depthOf = [&](const MeshVertex& v) { return glm::dot(v.position - from, inwards); };
    // This also returns for an empty polygon, so there is a last vertex to start from below.
    if (std::ranges::all_of(polygon, [&](const MeshVertex& v) { return depthOf(v) >= 0; }))
        return;
    _kept.clear();
    const MeshVertex* previous = &polygon.back();
    for (const MeshVertex& vertex : polygon) {
        const float before = depthOf(*previous);
        const float now = depthOf(vertex);
        // The edge crosses the line where the depth is 0: from 3 to -1, that is 3 / 4 of the way.
        // The signs differ here, so the divisor is not 0.
        if ((before >= 0) != (now >= 0))
            _kept.push_back(Between(*previous, vertex, before / (before - now)));
        if (now >= 0)
            _kept.push_back(vertex);
        previous = &vertex;
    }
    polygon.swap(_kept);
}

} // namespace vex
