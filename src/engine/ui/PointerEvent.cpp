/*
 * Converts the stored window pixel to world and node coordinates, through the camera, when asked.
 */
#include "engine/ui/PointerEvent.h"

#include "engine/render/Camera.h"

namespace vex {

Vec2 PointerEvent::WorldPosition() const {
    return Camera::ScreenToWorld(pixel);
}

Vec2 PointerEvent::PositionIn(const Node& node) const {
    return node.ToWorld().Inverse().Point(WorldPosition());
}

} // namespace vex
