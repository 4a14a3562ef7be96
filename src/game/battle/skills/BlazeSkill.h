#pragma once

#include "game/battle/effects/Slash.h"

namespace vex {

/// A wave that throws up and hurts each enemy on its way, again if one falls back into it.
class BlazeSkill : public Slash {
private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace vex
