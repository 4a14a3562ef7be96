/*
 * The arrow turns to its velocity in each frame of its flight. A hit removes it, while a landing
 * swaps its picture, hides its trail and changes its drawing order.
 */
#include "game/battle/projectiles/Arrow.h"

#include "engine/physics/Body.h"

namespace vex {

VEX_COMPONENT(Arrow);

void Arrow::Describe(Fields& fields) {
    LobbedProjectile::Describe(fields);
    fields("renderer", _renderer);
    fields("imgArrowLand", _imgArrowLand);
    fields("trail", _trail);
    fields("landedOrder", _landedOrder);
}

// The shot is not marked as straight, so gravity stays on and `force` is not doubled.
void Arrow::ShootFromAbove(Unit& target, int damage, float force) {
    Shoot(target, damage, {.direction = {0, -1}, .force = force, .isUnique = true});
}

void Arrow::Fly() {
    // Turns first, since the flight may end in the next call.
    TurnAlongFlight();
    LobbedProjectile::Fly();
}

void Arrow::OnHit(Unit&) {
    Self().Destroy();
}

void Arrow::OnLanded() {
    _renderer->sprite = _imgArrowLand;
    _trail->SetActive(false);
    Self().order = _landedOrder;
}

void Arrow::TurnAlongFlight() {
    // The picture points up.
    Self().SetRotation(AngleOf(_rigidbody->velocity) - 90);
}

} // namespace vex
