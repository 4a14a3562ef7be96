/*
 * Moves its node by velocity and gravity at each `Fly`, and stands in the physics world's list
 * only while enabled.
 */
#include "engine/physics/Body.h"

#include "engine/physics/PhysicsWorld.h"

namespace vex {

VEX_COMPONENT(Body);

void Body::Describe(Fields& fields) {
    fields("velocity", velocity);
    fields("gravityScale", gravityScale);
    fields("simulated", simulated);
}

void Body::OnEnabled() {
    PhysicsWorld::Get().bodies.push_back(this);
}

void Body::OnDisabled() {
    std::erase(PhysicsWorld::Get().bodies, this);
}

void Body::Fly(float seconds) {
    if (!simulated)
        return;
    // Half the gain gives the exact path under constant gravity: from rest, a gain of -10 over one
    // second moves it by -5.
    const Vec2 gain(0, -Physics::kGravity * gravityScale * seconds);
    if (const Vec2 way = (velocity + gain * 0.5f) * seconds; way != Vec2())
        Self().SetPosition(Position() + way);
    velocity += gain;
}

} // namespace vex
