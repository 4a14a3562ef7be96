/*
 * Turns a long press on a scrolled item into a drag. OnPointerDown starts the hold timer, and
 * OnUpdate does the rest: it ends the hold when scrolling is too fast, calls ComeLoose when the
 * time is up, moves the loose item, and calls LetGo once the pointer is up.
 */
#include "game/common/DragHandler.h"

#include "engine/core/Time.h"
#include "engine/render/Group.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"

namespace vex {

VEX_COMPONENT(DragHandler);

void DragHandler::Describe(Fields& fields) {
    fields("customerScrollRect", _customerScrollRect);
    fields("dragParent", _dragParent);
    fields("holdTime", _holdTime);
    fields("maxScrollVelocityInDrag", _maxScrollVelocityInDrag);
}

void DragHandler::Reset() {
    _isHolding = _canDrag = false;
}

void DragHandler::OnPointerDown(const PointerEvent&) {
    _isHolding = true;
    _timer = _holdTime;
}

void DragHandler::OnUpdate() {
    // Polled, because the item gets its "up" as soon as the scroll view takes the press as a drag.
    if (!Input::PointerIsHeld()) {
        if (_canDrag)
            LetGo();
        Reset();
    } else if (_canDrag) {
        Self().SetPosition(Input::PointerWorldPosition());
    } else if (_isHolding) {
        // Once false, this stays false until the next press, so slowing down again does not resume
        // the hold.
        _isHolding = _customerScrollRect->Velocity().x < _maxScrollVelocityInDrag;
        _timer -= Time::Delta();
        if (_isHolding && _timer <= 0)
            ComeLoose();
    }
}

void DragHandler::ComeLoose() {
    itemBeingDragged = &Self();
    // Parent and local position have to be read before SetParent below replaces them, or LetGo
    // could not put the item back.
    _startParent = Self().Parent();
    _startPos = Self().LocalPosition();
    _canDrag = true;
    Self().Require<Group>().blocksPointer = false;
    Self().SetParent(*_dragParent);
}

void DragHandler::LetGo() {
    // Cleared before the parent check, so that an adopted item stops counting as dragged too.
    itemBeingDragged = nullptr;
    if (Self().Parent() != _dragParent)
        return;
    Self().Require<Group>().blocksPointer = true;
    Self().SetParent(*_startParent);
    Self().SetLocalPosition(_startPos);
}

} // namespace vex
