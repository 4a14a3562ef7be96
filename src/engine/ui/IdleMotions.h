#pragma once

#include "engine/scene/Component.h"

// Endless motions for templates. They run in real time and add to whatever else moves the node.

namespace vex {

class Spin : public Component {
public:
    /// Degrees a second, counter-clockwise.
    float speed = -20;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
};

/// Grows and shrinks, without touching the node's scale.
class Pulse : public Component {
public:
    /// How much larger it gets.
    float amount = 0.08f;
    float period = 1;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisabled() override;

    float _seconds = 0;
};

/// Floats there and back.
class Bob : public Component {
public:
    /// The far end of its way.
    Vec2 offset{0, 14};
    float period = 1.6f;

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void OnDisabled() override;
    void ShiftTo(Vec2 shift);

    float _seconds = 0;
    Vec2 _shift{};
};

} // namespace vex
