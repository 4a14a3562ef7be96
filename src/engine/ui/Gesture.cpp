/*
 * Turns the positions of one press into enter, down, drag, click, drop and exit events. `Begin`
 * fixes who takes the press and who takes the drag; `MoveTo` follows the pointer and may start the
 * drag; `Lift` or `Cancel` ends it through `Finish`. The same `_event` is updated and sent
 * throughout, so its fields must be set before a send.
 */
#include "engine/ui/Gesture.h"

#include "engine/render/Screen.h"
#include "engine/ui/Input.h"

#include <algorithm>

namespace vex {
namespace {

/// How far a press may wander and still be a tap, as a share of the window's height.
constexpr float kTapSlack = 0.014f;

} // namespace

void Gesture::Begin(Vec2 pixel) {
    _event.pixel = _event.pressPixel = pixel;
    // Comes first, as it sets `_event.over`, from which both climbs start.
    Hover(Input::HitTest(pixel));
    _press = Receivers<PressHandler>::Climbing(_event.over, PointerEventType::PointerDown);
    _drag = Receivers<DraggingHandler>::Climbing(_event.over, PointerEventType::BeginDrag);
    _event.pressed = _press.Owner();
    _event.dragged = _drag.Owner();
    Input::Select(_event.pressed);
    _press.Send(&PressHandler::OnPointerDown, _event);
    _drag.Send(&DraggingHandler::OnPotentialDrag, _event);
}

void Gesture::MoveTo(Vec2 pixel) {
    const bool moved = std::exchange(_event.pixel, pixel) != pixel;
    Hover(Input::HitTest(pixel));
    if (!moved)
        return;
    // Once set it stays set, even if the pointer returns. In a window 1000 pixels high a press
    // strays beyond 14 pixels.
    _strayed |= glm::distance(pixel, _event.pressPixel) > kTapSlack * Screen::Size().y;
    if (_strayed && _event.dragged && !_event.dragging)
        StartDragging();
    if (_event.dragging)
        _drag.Send(&DraggingHandler::OnDrag, _event);
}

void Gesture::Lift(Vec2 pixel) {
    MoveTo(pixel);
    // A steady press counts even when its node has shrunk or slid from under the pointer.
    const bool clicked =
        _press.Owner() &&
        (!_strayed ||
         Receivers<PressHandler>::Climbing(_event.over, PointerEventType::PointerDown).Owner() ==
             _press.Owner());
    // The click was decided above, but the up handler may remove or deactivate the node, so both
    // are checked again below.
    _press.Send(&PressHandler::OnPointerUp, _event);
    if (clicked && _press.Owner() && _press.Owner()->IsActive())
        _press.Send(&PressHandler::OnPointerClick, _event);
    if (_event.dragging)
        Receivers<DropHandler>::Climbing(_event.over, PointerEventType::Drop)
            .Send(&DropHandler::OnDrop, _event);
    Finish();
}

void Gesture::Cancel() {
    _press.Send(&PressHandler::OnPointerUp, _event);
    Finish();
}

// Entered nodes that still contain `over` are kept and the others get their exit; then the newly
// covered ones are entered, from the innermost outwards. With null, all are exited.
void Gesture::Hover(Node* over) {
    _event.over = over;
    for (const auto& entered : std::exchange(_entered, {})) {
        if (_event.over && entered.Owner() && _event.over->IsWithin(*entered.Owner()))
            _entered.push_back(entered);
        else
            entered.Send(&HoverHandler::OnPointerExit, _event);
    }
    // A handle, since an enter handler may destroy the node; the climb then stops.
    for (Handle<Node> node = _event.over; node; node = node ? node->Parent() : nullptr) {
        if (std::ranges::count(_entered, node.Get(), &Receivers<HoverHandler>::Owner) > 0)
            continue;
        if (const auto receivers =
                Receivers<HoverHandler>::On(node, PointerEventType::PointerEnter);
            receivers.Owner()) {
            _entered.push_back(receivers);
            receivers.Send(&HoverHandler::OnPointerEnter, _event);
        }
    }
}

void Gesture::StartDragging() {
    // When a button inside a draggable area is pressed and dragged, the button gets its up now and
    // is forgotten, so `Lift` sends it no click.
    if (_event.pressed.Get() != _event.dragged.Get()) {
        std::exchange(_press, {}).Send(&PressHandler::OnPointerUp, _event);
        _event.pressed = nullptr;
    }
    _event.dragging = true;
    _drag.Send(&DraggingHandler::OnBeginDrag, _event);
}

void Gesture::Finish() {
    if (_event.dragging)
        _drag.Send(&DraggingHandler::OnEndDrag, _event);
    _event.dragging = false;
    _event.dragged = nullptr;
    Hover(nullptr);
}

} // namespace vex
