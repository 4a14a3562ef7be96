#pragma once

#include "engine/scene/Component.h"

class b2Body;

namespace vex {

class Body;

/// A trigger area that follows its node, however that is moved, turned, scaled or mirrored. It
/// needs no `Body`. A new or re-enabled one reports what it already overlaps.
class Collider : public Component {
public:
    /// In the node's units. With a radius it is a circle, else a box; with no size either, it is
    /// the node's rectangle.
    float radius = 0;
    Vec2 size{};
    Vec2 offset{};
    /// Two passive colliders never meet, which keeps a crowd cheap. Read when it is enabled.
    bool passive = false;

    void Describe(Fields& fields) override;

    /// The tag of its node.
    const std::string& Tag() const { return Self().tag; }

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    /// Brings its shape in the simulation up to date with the node.
    void Follow();
    Affine Placement() const;
    void AddShape();
    void RemoveShape();

    Handle<Body> _body;
    b2Body* _shape = nullptr;
    Affine _placement;
};

/// A mix-in for a component on a collider's node, or on the node of the `Body` above it. All the
/// contacts of a step are delivered, even when a handler disables the collider or destroys its
/// node.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& other) = 0;
    /// Also after one of the two was disabled, but not after one was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

} // namespace vex
