/*
 * Keeps a Box2D sensor in step with a node. `Follow` works out where the shape belongs, compares
 * that with the last placement and changes only what differs. The Box2D body is made by the first
 * `Follow` that needs it, and destroyed on disabling or while the `Body` above is not simulated.
 * Size and turn go into the shape itself, and the position into the body's transform, whose angle
 * stays 0.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace vex {
namespace {

/// A node scaled to nothing still needs a shape with an area.
constexpr float kLeastExtent = 0.001f;

} // namespace

VEX_COMPONENT(Collider);

void Collider::Describe(Fields& fields) {
    fields("radius", radius);
    fields("size", size);
    fields("offset", offset);
    fields("passive", passive);
}

void Collider::OnEnabled() {
    _body = Self().GetInParents<Body>();
    PhysicsWorld::Get().colliders.push_back(this);
}

void Collider::OnDisabled() {
    RemoveShape();
    std::erase(PhysicsWorld::Get().colliders, this);
}

Affine Collider::Placement() const {
    Vec2 center = offset;
    Vec2 half = radius > 0 ? Vec2(radius) : size * 0.5f;
    if (half == Vec2()) {
        const Rect rect = Self().LocalRect();
        center += rect.Center();
        half = rect.Size() * 0.5f;
    }
    // Maps the square from -1 to 1 onto the area, so the lengths of its axes are half extents in
    // the world: size (4, 2) on a node scaled by 3 gives 6 and 3.
    return Self().ToWorld() * Affine{{half.x, 0}, {0, half.y}, center};
}

void Collider::Follow() {
    if (_body && !_body->simulated)
        return RemoveShape();

    const Affine now = Placement();
    // A plain move leaves both axes equal and needs only the new transform below.
    const bool reshaped = !_shape || now.x != _placement.x || now.y != _placement.y;
    if (!reshaped && now.origin == _placement.origin)
        return;
    _placement = now;
    if (!_shape)
        AddShape();

    if (reshaped) {
        // Lengths drop the sign of a mirrored axis. A circle cannot be stretched, so it takes the
        // longer one.
        const Vec2 half = glm::max(Vec2(glm::length(now.x), glm::length(now.y)), kLeastExtent);
        b2Shape& shape = *_shape->GetFixtureList()->GetShape();
        if (shape.GetType() == b2Shape::e_circle)
            shape.m_radius = std::max(half.x, half.y);
        else
            static_cast<b2PolygonShape&>(shape).SetAsBox(half.x, half.y, {0, 0},
                                                         glm::radians(AngleOf(now.x)));
    }
    _shape->SetTransform({now.origin.x, now.origin.y}, 0);
}

void Collider::AddShape() {
    // Box2D pairs two bodies only if one of them is dynamic.
    b2BodyDef body;
    body.type = passive ? b2_staticBody : b2_dynamicBody;
    body.position = {_placement.origin.x, _placement.origin.y};
    body.allowSleep = false;
    _shape = PhysicsWorld::Get().simulation.CreateBody(&body);

    b2CircleShape circle;
    b2PolygonShape box;
    // Only a placeholder: Box2D copies the shape into the fixture, and `Follow` gives that copy
    // its real size straight after, as a missing shape counts as reshaped.
    box.SetAsBox(kLeastExtent, kLeastExtent);
    b2FixtureDef fixture;
    fixture.shape = radius > 0 ? static_cast<b2Shape*>(&circle) : &box;
    fixture.isSensor = true;
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _shape->CreateFixture(&fixture);
}

void Collider::RemoveShape() {
    if (_shape)
        PhysicsWorld::Get().simulation.DestroyBody(std::exchange(_shape, nullptr));
}

} // namespace vex
