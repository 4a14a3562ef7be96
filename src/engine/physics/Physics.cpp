/*
 * Moves the bodies frame by frame and uses Box2D to find contacts and answer queries. Step cuts a
 * frame at multiples of kStep; at each cut the colliders follow their nodes, Box2D searches for
 * contacts, and the queued ones go to the handlers. Queries call FollowNodes first too, so they
 * see the nodes where they are now. The state lives in one PhysicsWorld, made on first use and
 * dropped by Reset.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>

namespace vex {
namespace {

/// A frame as long as a step must take one, however the two round.
constexpr float kSlack = 1e-6f;

std::unique_ptr<PhysicsWorld> world;

// Each fixture must carry its Collider in the user data, as the cast checks nothing.
Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}

// QueryAABB goes by bounding boxes alone, so the exact test drops a fixture that merely lies near
// the circle. The circle holds world coordinates, hence the identity transform.
struct CircleQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        if (b2TestOverlap(&circle, 0, fixture->GetShape(), 0, b2Transform({0, 0}, b2Rot(0)),
                          fixture->GetBody()->GetTransform()))
            found.emplace_back(ColliderOf(fixture));
        return true;
    }

    b2CircleShape circle;
    std::vector<Handle<Collider>> found;
};

struct NearestQuery : b2RayCastCallback {
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2&,
                        float fraction) override {
        hit = RayHit{ColliderOf(fixture), {point.x, point.y}};
        // Cutting the ray to this hit leaves only nearer ones to report, so the last hit kept is
        // the nearest.
        return fraction;
    }

    std::optional<RayHit> hit;
};

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    if (!world)
        world = std::make_unique<PhysicsWorld>();
    return *world;
}

// Box2D calls this while its world is locked against changes, so the contact is only noted here
// and the handlers run later.
void PhysicsWorld::BeginContact(b2Contact* contact) {
    undelivered.push_back(
        {ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), true});
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    undelivered.push_back(
        {ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()), false});
}

std::vector<Handle<Collider>> Physics::OverlapCircle(Vec2 center, float radius) {
    FollowNodes();
    CircleQuery query;
    query.circle.m_p = {center.x, center.y};
    query.circle.m_radius = radius;
    const b2Vec2 reach(radius, radius);
    PhysicsWorld::Get().simulation.QueryAABB(&query,
                                             {query.circle.m_p - reach, query.circle.m_p + reach});
    return std::move(query.found);
}

std::optional<RayHit> Physics::RayCast(Vec2 from, Vec2 to) {
    FollowNodes();
    NearestQuery query;
    // Box2D asserts that a ray has some length; a ray without any hits nothing.
    if (Normalized(to - from) != Vec2())
        PhysicsWorld::Get().simulation.RayCast(&query, {from.x, from.y}, {to.x, to.y});
    return query.hit;
}

void Physics::Step() {
    // Bodies also fly the part of a frame that lies between two steps, so they never stutter.
    PhysicsWorld& state = PhysicsWorld::Get();
    float left = Time::Delta();
    // With nothing pending, a frame of 0.02 s flies 0.0167 s, steps, and leaves 0.0033 s in
    // sinceStep; the next such frame steps after 0.0133 s.
    while (left > 0 && state.sinceStep + left + kSlack >= kStep) {
        const float slice = std::min(left, kStep - state.sinceStep);
        FlyBodies(slice);
        left -= slice;
        state.sinceStep = 0;

        FollowNodes();
        // A step of no time finds the contacts and moves nothing.
        state.simulation.Step(0, 0, 0);
        DeliverContacts();
    }
    if (left > 0)
        FlyBodies(left);
    state.sinceStep += left;
}

void Physics::Reset() {
    world = nullptr;
}

void Physics::FlyBodies(float seconds) {
    for (Body* body : PhysicsWorld::Get().bodies)
        body->Fly(seconds);
}

void Physics::FollowNodes() {
    for (Collider* collider : PhysicsWorld::Get().colliders)
        collider->Follow();
}

void Physics::DeliverContacts() {
    // Taking the list first lets a handler cause new contacts without changing what this loop
    // walks; those wait for the next delivery.
    for (const auto& contact : std::exchange(PhysicsWorld::Get().undelivered, {})) {
        Deliver(contact.first, contact.second, contact.entered);
        Deliver(contact.second, contact.first, contact.entered);
    }
}

void Physics::Deliver(const Handle<Collider>& own, const Handle<Collider>& other, bool entered) {
    const auto tell = [&](const Node& node) {
        // By index, as a handler may add components.
        for (std::size_t i = 0; i < node.Components().size() && own && other; ++i)
            if (auto* handler = dynamic_cast<TriggerHandler*>(node.Components()[i].get()))
                Log::Guarded([&] {
                    entered ? handler->OnTriggerEnter(*other) : handler->OnTriggerExit(*other);
                });
    };
    if (own)
        tell(own->Self());
    // The body may sit on another node than its collider; the comparison keeps one node from being
    // told twice.
    if (own && own->_body && &own->_body->Self() != &own->Self())
        tell(own->_body->Self());
}

} // namespace vex
