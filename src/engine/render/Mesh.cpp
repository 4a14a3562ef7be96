/*
 * Gathers polygons into shared vertex and index arrays, split into batches by page and opacity.
 */
#include "engine/render/Mesh.h"

namespace vex {

void Mesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

void Mesh::Add(int page, std::span<const MeshVertex> polygon, bool opaque) {
    const int corners = static_cast<int>(polygon.size());
    if (corners < 3)
        return;
    // Only the last batch can grow, so polygons stay in the order they were added.
    if (_batches.empty() || _batches.back().page != page || _batches.back().opaque != opaque)
        _batches.push_back({.page = page,
                            .opaque = opaque,
                            .firstVertex = static_cast<int>(_vertices.size()),
                            .firstIndex = static_cast<int>(_indices.size())});
    Batch& batch = _batches.back();
    _vertices.insert(_vertices.end(), polygon.begin(), polygon.end());
    // A fan from the first corner.
    for (int corner = 2; corner < corners; ++corner) {
        // Indices count from the batch's first vertex. A second quad gives 4, 5, 6 and 4, 6, 7, so
        // `vertexCount` must grow only after the loop.
        _indices.push_back(batch.vertexCount);
        _indices.push_back(batch.vertexCount + corner - 1);
        _indices.push_back(batch.vertexCount + corner);
    }
    batch.vertexCount += corners;
    batch.indexCount += 3 * (corners - 2);
}

} // namespace vex
