#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// A knight whose skill drops a sword on each of the two weakest enemies.
class Evan : public Hero {
private:
    void Skill() override;
};

} // namespace vex
