#pragma once

#include "engine/ui/PointerEvent.h"

namespace vex {

/// What all the handlers below share. A component takes pointer events by deriving from them:
///
///     class Slot : public Component, public PressHandler, public DropHandler { ... };
///
/// Its node's rectangle is then a target. An event climbs from the node that was hit to the first
/// one with a running handler of its kind, and goes to each such handler there. A handler that saw
/// a gesture begin also sees it end, even if it was hidden meanwhile.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    /// When false, the handler no longer makes its node a target. Events still climb to it.
    bool isPointerTarget = true;

    /// Lets a handler pass on a kind of gesture, named by the event that begins it.
    virtual bool Takes(PointerEventType) const { return true; }
    /// What a tap on it calls, for the driver. Empty stands for the class's name.
    virtual std::string HandlerName() const { return {}; }
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press ended, wherever the pointer is, or another node took it over as a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The press ended on the node where it began.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// Hears a held pointer come onto and leave its node or anything below it.
class HoverHandler : public virtual PointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// Turns a press that moves into a drag.
class DraggingHandler : public virtual PointerHandler {
public:
    /// At the press, which may never become a drag.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropHandler : public virtual PointerHandler {
public:
    /// A drag was let go over the node.
    virtual void OnDrop(const PointerEvent&) = 0;
};

class ScrollHandler : public virtual PointerHandler {
public:
    virtual void OnScroll(const PointerEvent&) = 0;
};

/// Hears the keyboard while its node is the selected one.
class SelectionHandler : public virtual PointerHandler {
public:
    virtual void OnSelected() {}
    virtual void OnDeselected() {}
    virtual void OnKey(std::string_view /*name*/) {}
    virtual void OnText(std::string_view /*text*/) {}
};

} // namespace vex
