#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Pixels.h"

#include <span>

namespace vex {

struct MeshVertex {
    /// In screen pixels.
    Vec2 position;
    /// Premultiplied: a colour with no opacity adds light.
    Rgba color{};
    /// Within the atlas page.
    Vec2 uv;
};

/// The triangles of one frame, in runs that each take one draw call.
class Mesh {
public:
    /// Its indices count from its own first vertex.
    struct Batch {
        int page = 0;
        /// Drawn over what lies beneath without blending, which then need not be drawn at all.
        bool opaque = false;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };

    /// Keeps the memory for the next frame.
    void Clear();
    /// Adds a convex polygon; fewer than three corners add nothing. An `opaque` one must show
    /// only opaque pixels.
    void Add(int page, std::span<const MeshVertex> polygon, bool opaque = false);

    std::span<const MeshVertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<MeshVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

} // namespace vex
