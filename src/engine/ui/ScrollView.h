#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

/// Slides its content, a child, along one axis of its own rectangle, in real time. Distances count
/// from the start: the top, or the left. Another handler may pass its drag on to it.
class ScrollView : public Component, public DraggingHandler, public ScrollHandler {
public:
    /// Raised whenever the offset has changed.
    Event<> scrolled;

    void Describe(Fields& fields) override;
    void Validate() override;

    Node& Content() const { return *_content; }
    bool IsHorizontal() const { return _horizontal; }
    /// How much of the content shows at once.
    float ViewLength() const;
    /// The largest offset at rest.
    float Range() const;
    /// Beyond 0 or the range while an edge is stretched.
    float Offset() const { return _offset; }
    /// Jumps there, within the range, and stops.
    void SetOffset(float offset);
    /// From 0 at the start to 1 at the end.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    /// How fast the content moves, in units a second.
    Vec2 Velocity() const { return Forward() * _speed; }
    void StopMovement();

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(const PointerEvent& event) override;

private:
    void OnEnabled() override { MoveTo(_offset); }
    void OnDisabled() override;
    void OnLateUpdate() override;

    /// The way that the content moves as the offset grows.
    Vec2 Forward() const { return _horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
    int Axis() const { return _horizontal ? 0 : 1; }
    /// Brings a layout of the content up to date, so that the range is right.
    void MeasureContent();
    float Coast(float seconds);
    void MoveTo(float offset);
    void ShowThumb();

    Handle<Node> _content;
    bool _horizontal = false;
    /// Spans the share of its parent that the view shows of the content.
    Handle<Node> _thumb;

    float _offset = 0;
    float _speed = 0;
    bool _dragging = false;
    /// The offset, less the pointer's place, when the drag began.
    float _grip = 0;
    float _offsetLastFrame = 0;
    /// How far the wheel has yet to move it.
    float _wheelDebt = 0;
};

} // namespace vex
