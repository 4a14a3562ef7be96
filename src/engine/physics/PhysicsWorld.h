#pragma once

#include "engine/physics/Physics.h"

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>

namespace vex {

/// What the sources of this folder share. Nothing else includes it, as it brings in Box2D.
struct PhysicsWorld : b2ContactListener {
    struct Contact {
        Handle<Collider> first;
        Handle<Collider> second;
        bool entered;
    };

    static PhysicsWorld& Get();

    PhysicsWorld() { simulation.SetContactListener(this); }
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    b2World simulation{{0, 0}};
    /// Those that are running; each takes itself off when it is disabled.
    std::vector<Body*> bodies;
    std::vector<Collider*> colliders;
    std::vector<Contact> undelivered;
    float sinceStep = 0;
};

} // namespace vex
