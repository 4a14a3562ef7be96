#pragma once

#include "engine/scene/Node.h"

namespace vex {

VEX_ENUM(PointerEventType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Drag,
         Drop, Scroll, UpdateSelected, Select, Deselect, Move, InitializePotentialDrag, BeginDrag,
         EndDrag, Submit, Cancel);

/// The pointer at the moment of an event. Pixels count from the window's top left.
struct PointerEvent {
    Vec2 pixel{};
    /// Where the press began.
    Vec2 pressPixel{};
    /// Notches of the wheel; y is positive away from the player.
    Vec2 wheel{};
    /// The topmost target under the pointer.
    Handle<Node> over;
    /// The node that took the press.
    Handle<Node> pressed;
    /// The node that takes this press's drag, known from the press on.
    Handle<Node> dragged;
    /// Whether the press has moved far enough to be a drag of `dragged`.
    bool dragging = false;

    Vec2 WorldPosition() const;
    /// The pointer in the units of `node`, counted from its pivot.
    Vec2 PositionIn(const Node& node) const;
};

} // namespace vex
