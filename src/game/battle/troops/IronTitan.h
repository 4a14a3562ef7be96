#pragma once

#include "engine/scene/Template.h"
#include "game/battle/troops/Legendary.h"

namespace vex {

/// His special attack sends a wave through the enemy's line.
class IronTitan : public Legendary {
public:
    void Describe(Fields& fields) override;

private:
    void Skill() override;

    Template _slashBlue;
    Template _slashRed;
    float _slashSpeed = 5;
    Handle<Node> _slashPos;
};

} // namespace vex
