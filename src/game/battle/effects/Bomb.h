#pragma once

#include "game/battle/effects/OneShotStrike.h"

namespace vex {

/// A dead `Boomer`'s blast. Its first contact, if only with his own body, takes him off the field.
class Bomb : public OneShotStrike {
public:
    void Init(int damage, Team team, Unit& owner);

private:
    void OnTriggerEnter(Collider& other) override;

    Handle<Unit> _owner;
};

} // namespace vex
