#pragma once

#include "engine/core/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vex {

/// Red, green, blue and opacity.
using Rgba = std::array<std::uint8_t, 4>;

/// Leaves what it makes without a value, so that pixels about to be unpacked are not cleared first.
template <typename T>
struct Unfilled : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = Unfilled<U>;
    };
    Unfilled() = default;
    template <typename U>
    Unfilled(const Unfilled<U>&) {}
    template <typename U, typename... Args>
    void construct(U* place, Args&&... args) {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(place)) U;
        else
            ::new (static_cast<void*>(place)) U(std::forward<Args>(args)...);
    }
};

/// An image in memory, top row first, its colours premultiplied by their opacity.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<Rgba, Unfilled<Rgba>> data;

    /// A baked texture holds each level in bands of so many rows, the last one shorter, each of
    /// which can be unpacked on its own.
    static constexpr int kBandRows = 64;

    Pixels() = default;
    Pixels(int columns, int rows, Rgba fill = {});
    /// Reads a baked texture whose picture is `columns` by `rows`, halved `level` times and rounded
    /// up: the whole level, or one band of its rows. Throws `DataError` when it is missing or
    /// malformed.
    static Pixels Load(const std::string& path, int columns, int rows, int level,
                       std::optional<int> band = {});
    /// How many bands a level of that many rows has.
    static int Bands(int rows) { return (rows + kBandRows - 1) / kBandRows; }

    Rgba& At(int x, int y) { return data[y * width + x]; }
    const Rgba& At(int x, int y) const { return data[y * width + x]; }
    /// Beyond an edge, the nearest pixel.
    const Rgba& Clamped(int x, int y) const;

    /// A rectangle grown from the centre where every pixel that filtering reads is opaque, in
    /// pixel edges from the upper left; empty when the centre is not opaque.
    Rect OpaqueCore() const;
    /// The columns around the middle one that are opaque in every row, as a rectangle of pixel
    /// edges from the upper left as tall as the pixels; empty when the middle one is not.
    Rect OpaqueColumns() const;
    /// The same rectangle as `OpaqueCore`, for a picture read in bands, from each band's
    /// `OpaqueColumns` from the top: the middle band's columns, through as many bands above and
    /// below as are opaque across all of them.
    static Rect CoreOfBands(std::span<const Rect> columns);
    /// With its edge repeated once all around, so that filtering never reads a neighbour.
    Pixels Padded() const&;
    /// The same in place, where the pixels have the room, as a whole level that `Load` reads does.
    Pixels Padded() &&;
    /// Moves the colours towards grey: 1 keeps them and 0 leaves none.
    void Desaturate(float intensity);
};

/// The same colour, no longer premultiplied.
Rgba Straight(Rgba color);

} // namespace vex
