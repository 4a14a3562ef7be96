#pragma once

#include "engine/physics/Collider.h"
#include "game/config/Enums.h"

namespace vex {

class Unit;

/// The fighter whose body this collider is, or null for any other collider.
Unit* BodyOwner(const Collider& collider);

/// An area attack of one side, which hurts the living fighters of the other. It ignores a freeze.
class Strike : public Component {
public:
    /// `team` is the side that strikes.
    void Init(int damage, Team team);

protected:
    /// The living enemy whose body this is, or null.
    Unit* EnemyOf(const Collider& body) const;
    /// Deals the damage if `body` is a living enemy's, and then gives that enemy. Else null.
    Unit* Hurt(const Collider& body) const;
    /// Switches the collider of its node.
    void SetArmed(bool armed);

    int _damage = 0;
    Team _team = Team::Player;
};

} // namespace vex
