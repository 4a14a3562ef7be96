/*
 * Remembers each body that it has hurt, so that a second contact does nothing.
 */
#include "game/battle/effects/Slash.h"

#include "engine/physics/Body.h"

#include <algorithm>

namespace vex {

VEX_COMPONENT(Slash);

void Slash::Init(float direction, float speed, int damage, Team team) {
    Strike::Init(damage, team);
    Self().SetScale({direction, 1});
    Self().Require<Body>().velocity.x = direction * speed;
}

void Slash::OnTriggerEnter(Collider& other) {
    const bool isNew =
        std::find(_hurtBodies.begin(), _hurtBodies.end(), &other) == _hurtBodies.end();
    // A friend's or a dead fighter's body is not remembered, and is tested again at its next
    // contact.
    if (isNew && Hurt(other))
        _hurtBodies.emplace_back(&other);
}

} // namespace vex
