/*
 * Keeps the one size and density that all callers share, with no lock, and has the canvases
 * refitted when SetSize runs.
 */
#include "engine/render/Screen.h"

#include "engine/render/Canvas.h"

namespace vex {
namespace {

struct Surface {
    Vec2 size{1920, 1080};
    float dpi = 96;
};

Surface surface;

} // namespace

Vec2 Screen::Size() {
    return surface.size;
}

void Screen::SetSize(Vec2 pixels) {
    // At least 1 pixel each way, so that Aspect never divides by zero.
    surface.size = glm::max(pixels, Vec2(1));
    Canvas::FitAll();
}

float Screen::Aspect() {
    return surface.size.x / surface.size.y;
}

float Screen::Dpi() {
    return surface.dpi;
}

void Screen::SetDpi(float dpi) {
    surface.dpi = dpi;
}

void Screen::Reset() {
    surface = {};
}

} // namespace vex
