#pragma once

#include "engine/physics/Collider.h"

namespace vex {

struct RayHit {
    Handle<Collider> collider;
    Vec2 point;
};

/// Moves the bodies and reports the triggers, and answers questions about where colliders are now.
class Physics {
public:
    static constexpr float kGravity = 9.81f;
    /// Seconds of game time between two searches for contacts.
    static constexpr float kStep = 1.0f / 60;

    /// Every collider that touches the circle, passive ones too.
    static std::vector<Handle<Collider>> OverlapCircle(Vec2 center, float radius);
    /// The first collider that the way from `from` to `to` enters.
    static std::optional<RayHit> RayCast(Vec2 from, Vec2 to);

    static void Step();
    /// Starts afresh, once every node is gone.
    static void Reset();

private:
    static void FlyBodies(float seconds);
    static void FollowNodes();
    static void DeliverContacts();
    static void Deliver(const Handle<Collider>& own, const Handle<Collider>& other, bool entered);
};

} // namespace vex
