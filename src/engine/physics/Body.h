#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Flies its node through the world under gravity. Nothing stops or deflects it: colliders only
/// report what it touches.
class Body : public Component {
public:
    /// World units a second.
    Vec2 velocity{};
    float gravityScale = 1;
    /// When false, it hangs where it is, keeping its velocity, and its colliders touch nothing.
    bool simulated = true;

    void Describe(Fields& fields) override;

private:
    friend class Physics;

    void OnEnabled() override;
    void OnDisabled() override;
    void Fly(float seconds);
};

} // namespace vex
