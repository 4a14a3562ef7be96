#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// Throws potions. That of his skill bursts into a poison cloud.
class Plague : public Hero {
public:
    void Describe(Fields& fields) override;

private:
    void Hit() override;
    void Skill() override;

    Template _potion;
    Handle<Node> _shotPoint;
    Handle<Node> _skillShotPoint;
};

} // namespace vex
