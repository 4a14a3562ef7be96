#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Pixels.h"

/// The game's one typeface. Measures are in sizes: multiply them by the size of the text.
/// Every operation throws `DataError` when the font's file is missing.
namespace vex::Font {

/// How far the outline reaches around a letter, and how much further below it.
inline constexpr float kOutline = 0.1f;
inline constexpr float kDrop = 0.07f;

/// Where the picture of a letter lies.
struct Box {
    /// In pixels; both 0 for a blank.
    int width = 0;
    int height = 0;
    /// Its upper left corner from the pen, in pixels with y up.
    Vec2 corner;
};

float CapHeight();
/// How far the pen moves after `letter` when `next`, which may be 0, follows it.
float Advance(char32_t letter, char32_t next);
/// The box of the picture that `Rasterize` gives for the same letter, size and kind.
Box Measure(char32_t letter, int size, bool outline);
/// A white picture of the letter at a size of so many pixels; empty for a blank. For its outline
/// and drop it is still filled, with room around it for `Outline`. Like every other operation
/// here, it may run on any thread.
Pixels Rasterize(char32_t letter, int size, bool outline);
/// The outline and drop of a letter that `Rasterize` gave for one, at the same size.
Pixels Outline(const Pixels& filled, int size);

} // namespace vex::Font
