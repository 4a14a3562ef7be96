#pragma once

#include "engine/ui/Receivers.h"

namespace vex {

/// One press of the pointer, from its beginning to its end, and the order of its events.
class Gesture {
public:
    /// Enter, select, down.
    void Begin(Vec2 pixel);
    /// Exit and enter, then the drag. Called on each frame too, as things move under the pointer.
    void MoveTo(Vec2 pixel);
    /// Up, click, drop, end of the drag, exit.
    void Lift(Vec2 pixel);
    /// Up, end of the drag, exit.
    void Cancel();

private:
    void Hover(Node* over);
    void StartDragging();
    void Finish();

    PointerEvent _event;
    Receivers<PressHandler> _press;
    Receivers<DraggingHandler> _drag;
    std::vector<Receivers<HoverHandler>> _entered;
    bool _strayed = false;
};

} // namespace vex
