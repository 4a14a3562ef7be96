#pragma once

#include "game/battle/heroes/ThunderHero.h"

namespace vex {

/// The thunder hero whose circles hurt.
class Kris : public ThunderHero {
private:
    void Charge(Node& circle) const override;
};

} // namespace vex
