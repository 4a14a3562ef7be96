#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// A brawler whose skill sends a wave of fire along the ground.
class Blaze : public Hero {
private:
    void Skill() override;
};

} // namespace vex
