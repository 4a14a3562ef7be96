/*
 * Splits one finger's gesture between the list and the card. Until the timer begun by the press
 * runs out, drag events go to the scroll view; afterwards they move the card, which leaves its
 * cell on the first of them. The end of the drag brings it back to its cell, whether or not the
 * troop was deployed.
 */
#include "game/home/barrack/SimpleDragHandler.h"

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollView.h"
#include "game/home/barrack/PopupBarrack.h"
#include "game/home/camp/Camp.h"

namespace vex {

namespace {

constexpr float kLongPressSeconds = 0.2f;
constexpr float kReturnSeconds = 0.2f;
/// In world units: the card floats above the finger, which would hide it.
constexpr Vec2 kCarryOffset{0, 1.1f};

} // namespace

VEX_COMPONENT(SimpleDragHandler);

void SimpleDragHandler::Describe(Fields& fields) {
    fields("draggable", _draggable);
}

void SimpleDragHandler::Init(Node& parentTransformMove, ScrollView& scroll, PopupBarrack& popup,
                             int index) {
    _parentTransformMove = &parentTransformMove;
    _scrollRect = &scroll;
    _popupBarrack = &popup;
    _index = index;
}

void SimpleDragHandler::OnPointerDown(const PointerEvent&) {
    if (!Camp::AdmitFinger())
        return;
    // Cleared by the next press and not by the lift, so that `OnPointerClick` can still tell a
    // long press from a tap.
    _draggingSlot = false;
    _scrollRect->StopMovement();
    if (_draggable)
        StartRoutine(StartTimer());
}

void SimpleDragHandler::OnPointerUp(const PointerEvent&) {
    Camp::ReleaseFingers();
    StopAllRoutines();
    _popupBarrack->EnableButtons();
}

void SimpleDragHandler::OnPointerClick(const PointerEvent& event) {
    if (!event.dragging && !_draggingSlot)
        _popupBarrack->ItemOnClick(_index);
}

void SimpleDragHandler::OnBeginDrag(const PointerEvent& event) {
    if (_draggingSlot)
        return;
    _scrollRect->OnBeginDrag(event);
    // A scrolling card stays under the finger, which must not count as holding it.
    const Vec2 way = glm::abs(event.pixel - event.pressPixel);
    // 30 pixels across and 10 down end the long press; 10 across and 30 down let it run on.
    if (way.x > way.y)
        StopAllRoutines();
}

void SimpleDragHandler::OnDrag(const PointerEvent& event) {
    if (!_draggingSlot) {
        _scrollRect->OnDrag(event);
        return;
    }
    if (!_home)
        PickUp();
    Self().SetPosition(event.WorldPosition() + kCarryOffset);
}

void SimpleDragHandler::OnEndDrag(const PointerEvent& event) {
    // The list may have received the start of this drag before the long press succeeded, so it
    // also gets the end.
    _scrollRect->OnEndDrag(event);
    if (!_home)
        return;
    // With no deploy waiting any more, the card returns at once; otherwise the deploy is cancelled
    // and the card glides home first.
    if (!Camp::IsDeploy()) {
        PutBack();
        return;
    }
    _popupBarrack->CancelDeployOnClick();
    Tween::Move(Self(), _home->Position(), kReturnSeconds).OnComplete([this] { PutBack(); });
}

Routine SimpleDragHandler::StartTimer() {
    co_await Seconds(kLongPressSeconds);
    _draggingSlot = true;
    _popupBarrack->DeployOnDrag(_index);
    _popupBarrack->DisableButtons();
}

void SimpleDragHandler::PickUp() {
    _home = Self().Parent();
    Self().SetParent(*_parentTransformMove);
    isPointerTarget = false;
}

void SimpleDragHandler::PutBack() {
    Self().SetParent(*std::exchange(_home, nullptr), Keep::Local);
    Self().SetScale(1);
    Self().SetAnchoredPosition({});
    isPointerTarget = true;
}

} // namespace vex
