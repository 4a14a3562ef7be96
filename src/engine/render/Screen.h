#pragma once

#include "engine/core/Geometry.h"

/// The surface that the game is drawn on. Screen points are pixels from its top left, y down.
namespace vex::Screen {

/// In pixels; 1920 x 1080 until it is set.
Vec2 Size();
/// Canvases take the new size at once.
void SetSize(Vec2 pixels);
/// Width over height.
float Aspect();
/// Pixels per inch; 96 until it is set.
float Dpi();
void SetDpi(float dpi);
/// Back to the size and density at the start.
void Reset();

} // namespace vex::Screen
