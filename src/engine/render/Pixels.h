#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vex {

/// Red, green, blue and opacity.
using Rgba = std::array<std::uint8_t, 4>;

/// An image in memory, top row first, its colours premultiplied by their opacity.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba> data;

    Pixels() = default;
    Pixels(int columns, int rows, Rgba fill = {});
    /// Reads a baked texture whose picture is `columns` by `rows`, halved `level` times and rounded
    /// up. Throws `DataError` when it is missing or malformed.
    static Pixels Load(const std::string& path, int columns, int rows, int level);

    Rgba& At(int x, int y) { return data[y * width + x]; }
    const Rgba& At(int x, int y) const { return data[y * width + x]; }
    /// Beyond an edge, the nearest pixel.
    const Rgba& Clamped(int x, int y) const;

    /// A rectangle grown from the centre where every pixel that filtering reads is opaque, in
    /// pixel edges from the upper left; empty when the centre is not opaque.
    Rect OpaqueCore() const;
    /// With its edge repeated once all around, so that filtering never reads a neighbour.
    Pixels Padded() const;
    /// Moves the colours towards grey: 1 keeps them and 0 leaves none.
    void Desaturate(float intensity);
};

/// The same colour, no longer premultiplied.
Rgba Straight(Rgba color);

} // namespace vex
