/*
 * Moves a content node along one axis by drag, wheel, momentum or direct call. All of these end in
 * `MoveTo`, which places content and thumb and raises `scrolled` when the offset changed. During a
 * drag `OnDrag` sets the offset and `OnLateUpdate` measures the speed; otherwise `Coast` uses up
 * speed and wheel debt and draws the offset back into 0 to `Range()`.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr float kWheelStep = 140;
/// Below this speed it comes to rest.
constexpr float kRestSpeed = 8;
/// The furthest that an edge stretches, as a share of the view.
constexpr float kStretch = 0.4f;

// Rates a second at which things die away.
constexpr float kFriction = 2.6f;
constexpr float kEdgeBraking = 28;
constexpr float kSpringBack = 13;
constexpr float kWheelEasing = 18;
constexpr float kSpeedSmoothing = 20;

// An exponential gives the same decay however the time is split into frames. At rate 13, a tenth
// of a second leaves about 0.27.
float Remains(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

} // namespace

VEX_COMPONENT(ScrollView);

void ScrollView::Describe(Fields& fields) {
    fields("content", _content);
    fields("horizontal", _horizontal);
    fields("thumb", _thumb);
}

void ScrollView::Validate() {
    if (!_content || _content->Parent() != &Self())
        throw DataError("needs a child as its content");
}

float ScrollView::ViewLength() const {
    return Self().Size()[Axis()];
}

float ScrollView::Range() const {
    return std::max(0.0f, _content->Size()[Axis()] - ViewLength());
}

void ScrollView::SetOffset(float offset) {
    MeasureContent();
    StopMovement();
    const float goal = std::clamp(offset, 0.0f, Range());
    // Grip and last offset shift along, so that a drag in progress continues from the goal and the
    // jump is not measured as speed.
    _grip += goal - _offset;
    _offsetLastFrame = goal;
    MoveTo(goal);
}

float ScrollView::NormalizedPosition() const {
    return Range() > 0 ? std::clamp(_offset / Range(), 0.0f, 1.0f) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
    // Measured here already, because `Range()` is read before `SetOffset` does its own measuring.
    MeasureContent();
    SetOffset(position * Range());
}

void ScrollView::StopMovement() {
    _speed = _wheelDebt = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    _dragging = IsRunning();
    // Adding the pointer's later place along the axis to the grip gives the offset that keeps the
    // content under it.
    _grip = _offset - glm::dot(event.PositionIn(Self()), Forward());
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging)
        return;
    const float wanted = _grip + glm::dot(event.PositionIn(Self()), Forward());
    const float inside = std::clamp(wanted, 0.0f, Range());
    const float beyond = wanted - inside;
    const float limit = std::max(1.0f, kStretch * ViewLength());
    // Past an edge the content follows at half pace at first and never gets beyond `limit`. With a
    // view of 500 the limit is 200, and a pull of 400 beyond shows as 400 * 200 / 800 = 100.
    MoveTo(inside + beyond * limit / (std::abs(beyond) + 2 * limit));
}

void ScrollView::OnScroll(const PointerEvent& event) {
    _speed = 0;
    // Counts from where the pending debt would end, so quick notches add up: offset 100, debt 50
    // and a y of -1 aim at 290.
    const float goal = _offset + _wheelDebt + (event.wheel.x - event.wheel.y) * kWheelStep;
    _wheelDebt = std::clamp(goal, 0.0f, Range()) - _offset;
}

void ScrollView::OnDisabled() {
    _dragging = false;
    StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = std::min(Time::RealDelta(), Time::kMaxStep);
    // Smoothing keeps a single uneven frame from deciding the speed at release. The check on
    // `seconds` prevents a division by zero.
    if (_dragging && seconds > 0)
        _speed = std::lerp((_offset - _offsetLastFrame) / seconds, _speed,
                           Remains(kSpeedSmoothing, seconds));
    // Called even for an unchanged offset, so that content and thumb follow a change of size.
    MoveTo(_dragging ? _offset : Coast(seconds));
    _offsetLastFrame = _offset;
}

void ScrollView::MeasureContent() {
    if (auto* layout = _content->Get<LayoutGroup>())
        layout->Rebuild();
}

float ScrollView::Coast(float seconds) {
    const float debt = std::abs(_wheelDebt) < 1 ? 0 : _wheelDebt * Remains(kWheelEasing, seconds);
    // The old debt minus what remains is this frame's share of the wheel movement; a debt below 1
    // is paid in full.
    const float moved = _offset + _speed * seconds + std::exchange(_wheelDebt, debt) - debt;
    const float inside = std::clamp(moved, 0.0f, Range());
    const float beyond = (moved - inside) * Remains(kSpringBack, seconds);
    _speed *= Remains(beyond == 0 ? kFriction : kEdgeBraking, seconds);
    if (std::abs(_speed) < kRestSpeed)
        _speed = 0;
    return std::abs(beyond) < 0.5f ? inside : inside + beyond;
}

void ScrollView::MoveTo(float offset) {
    const Rect view = Self().LocalRect();
    const Rect content = _content->LocalRect();
    Vec2 position = _content->LocalPosition();
    if (_horizontal)
        position.x = view.min.x - content.min.x - offset;
    else
        position.y = view.max.y - content.max.y + offset;
    _content->SetLocalPosition(position);
    // Stored before the event, since listeners read the offset.
    const bool changed = std::exchange(_offset, offset) != offset;
    ShowThumb();
    if (changed)
        scrolled.Raise();
}

void ScrollView::ShowThumb() {
    if (!_thumb)
        return;
    _thumb->SetActive(Range() > 0);
    if (Range() <= 0)
        return;
    const float length = Range() + ViewLength();
    // For content of 1000, a view of 250 and an offset of 500, the span is 0.5 to 0.75. Vertical
    // anchors count from the bottom, hence 0.25 to 0.5.
    const Vec2 span = glm::clamp(Vec2(_offset, _offset + ViewLength()) / length, 0.0f, 1.0f);
    if (_horizontal)
        _thumb->SetAnchors({span.x, 0}, {span.y, 0});
    else
        _thumb->SetAnchors({1, 1 - span.y}, {1, 1 - span.x});
}

} // namespace vex
