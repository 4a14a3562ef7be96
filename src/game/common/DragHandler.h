#pragma once

#include "engine/core/RunValue.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

class ScrollView;

/// Lets an item of a scroll view come loose when it is held, and follow the finger. Unless a drop
/// target has adopted it, it goes back on release. Its node needs a `Group`.
class DragHandler : public Component, public PressHandler, public HoverHandler {
public:
    /// The item that is loose, or null.
    static inline Handle<Node>& itemBeingDragged = RunValue();
    static bool IsCustomerDragged() { return itemBeingDragged != nullptr; }

    void Describe(Fields& fields) override;

    /// Where a loose item came from.
    Node* StartParent() const { return _startParent; }
    Vec2 StartPos() const { return _startPos; }
    /// Forgets the press, and leaves the item where it is.
    void Reset();

private:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { _isHolding = false; }
    void OnUpdate() override;
    void ComeLoose();
    void LetGo();

    Handle<ScrollView> _customerScrollRect;
    /// Holds the item while it is loose.
    Handle<Node> _dragParent;
    float _holdTime = 0.3f;
    /// Scrolling to the right at this speed ends the hold.
    float _maxScrollVelocityInDrag = 100;

    Handle<Node> _startParent;
    Vec2 _startPos{};
    float _timer = 0;
    bool _isHolding = false;
    bool _canDrag = false;
};

} // namespace vex
