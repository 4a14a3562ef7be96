#pragma once

#include "game/battle/effects/Strike.h"

namespace vex {

class Flash;

/// The beam of a `Cyclops`. While it is on, it hurts each enemy that comes into it.
class LazerBeam : public Strike, public TriggerHandler {
public:
    void Describe(Fields& fields) override;

    void SwitchOn(int damage, Team team);
    void SwitchOff() { SetArmed(false); }

private:
    void OnTriggerEnter(Collider& other) override { Hurt(other); }

    Handle<Flash> _look;
};

} // namespace vex
