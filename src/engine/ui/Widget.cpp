/*
 * Turns pointer events into a held state and taps for the derived controls, and eases the node's
 * swell toward the pressed or the normal scale.
 */
#include "engine/ui/Widget.h"

#include "engine/core/Time.h"
#include "engine/ui/PointerTargets.h"

#include <algorithm>

namespace vex {
namespace {

/// In scale a second.
constexpr float kSquashSpeed = 1.4f;
constexpr float kUnusableIntensity = 0.08f;

} // namespace

void Widget::Describe(Fields& fields) {
    fields("interactable", interactable);
    fields("pressedScale", pressedScale);
}

bool Widget::IsUsable() const {
    return interactable && IsRunning() && PointerTargets::IsInteractable(Self());
}

void Widget::OnPointerDown(const PointerEvent&) {
    _held = IsUsable();
}

void Widget::OnPointerUp(const PointerEvent&) {
    _held = false;
}

void Widget::OnPointerClick(const PointerEvent& event) {
    if (IsUsable() && !event.dragging)
        OnTapped();
}

void Widget::OnDisabled() {
    // Snaps back at once, so a widget disabled in mid-press does not return shrunken or held.
    _held = false;
    _squash = 1;
    Self().SetSwell(1);
}

void Widget::OnAnimate() {
    const float goal = _held ? pressedScale : 1;
    if (_squash == 1 && goal == 1)
        return;
    const float step = kSquashSpeed * Time::RealDelta();
    // Clamping the goal to one step around the present value cannot overshoot: from 1 to 0.92
    // takes about 0.06 seconds, in real time even when the game is stopped.
    _squash = std::clamp(goal, _squash - step, _squash + step);
    Self().SetSwell(_squash);
}

void Widget::Influence(DrawScope& scope) const {
    if (!interactable)
        scope.intensity *= kUnusableIntensity;
}

} // namespace vex
