/*
 * Works out where a node stands from its anchors, pivot, offset, rotation, scale and swell, and
 * keeps the world matrix until one of them changes. A change runs Invalidate, which unplaces the
 * node and its descendants, and ToWorld rebuilds on the next request. Anchors make place and size
 * depend on the parent's size, so a resize must reach the children too.
 */
#include "engine/scene/Node.h"

namespace vex {

void Node::Move(Vec2& member, Vec2 value) {
    if (member == value)
        return;
    member = value;
    Invalidate();
}

// A placed node has only placed ancestors, so an unplaced one needs no walk below it.
void Node::Invalidate() {
    if (!_placed)
        return;
    _placed = false;
    for (Node* child : _children)
        child->Invalidate();
}

const Affine& Node::ToWorld() const {
    if (!_placed) {
        Affine local = Affine::From(LocalPosition(), _rotation, _scale);
        // Swell grows the node about its rect's centre, not its pivot: with swell 2, a centre at x
        // 10 is doubled to 20 and shifted by -10, so it stays at 10.
        if (_swell != 1)
            local = local * Affine::From(LocalRect().Center() * (1 - _swell), 0, Vec2(_swell));
        // Asking the parent first also marks it placed, which keeps the rule that lets Invalidate
        // stop early.
        _toWorld = _parent ? _parent->ToWorld() * local : local;
        _placed = true;
    }
    return _toWorld;
}

Vec2 Node::AnchorPoint() const {
    if (!_parent)
        return {};
    // Local space starts at the parent's pivot, hence the subtraction: anchors at 1 in a parent
    // 200 wide with pivot 0.5 give 0.5, or x 100.
    const Vec2 fraction = _anchorMin + (_anchorMax - _anchorMin) * _pivot - _parent->_pivot;
    return fraction == Vec2{} ? fraction : fraction * _parent->Size();
}

Vec2 Node::AnchorSpan() const {
    return _parent && _anchorMin != _anchorMax ? _parent->Size() * (_anchorMax - _anchorMin)
                                               : Vec2{};
}

void Node::SetAnchoredPosition(Vec2 position) {
    Move(_anchored, position);
}

Vec2 Node::LocalPosition() const {
    return AnchorPoint() + _anchored;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - AnchorPoint());
}

// A parent flattened to zero scale has no inverse, so the node then stays where it is.
void Node::SetPosition(Vec2 position) {
    if (!_parent)
        SetLocalPosition(position);
    else if (_parent->ToWorld().Determinant() != 0)
        SetLocalPosition(_parent->ToWorld().Inverse().Point(position));
}

void Node::SetRotation(float degrees) {
    _rotation = degrees;
    Invalidate();
}

float Node::WorldRotation() const {
    const Vec2 up = ToWorld().y;
    return AngleOf({up.y, -up.x});
}

void Node::SetWorldRotation(float degrees) {
    const Vec2 up = DirectionAt(degrees + 90);
    const Vec2 local = _parent ? _parent->ToWorld().Inverse().Direction(up) : up;
    SetRotation(AngleOf({local.y, -local.x}));
}

void Node::SetScale(Vec2 scale) {
    Move(_scale, scale);
}

void Node::SetSwell(float factor) {
    if (std::exchange(_swell, factor) != factor)
        Invalidate();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Move(_anchorMin, min);
    Move(_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Move(_pivot, pivot);
}

void Node::SetSizeDelta(Vec2 size) {
    Move(_sizeDelta, size);
}

Vec2 Node::Size() const {
    return AnchorSpan() + _sizeDelta;
}

void Node::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorSpan());
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

} // namespace vex
