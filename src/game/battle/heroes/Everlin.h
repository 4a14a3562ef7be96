#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// An archer whose skill lets an arrow fall on each of up to ten enemies ahead of her.
class Everlin : public Hero {
public:
    void Describe(Fields& fields) override;

private:
    void Hit() override;
    void HitOnEvent(const std::string& animation) override;
    void Skill() override;
    Routine IOnCompleteAttack() override { return PauseWithSideStep(); }
    /// Goes on beside her fight, until she is interrupted.
    Routine RainArrows();

    Template _arrow;
    Handle<Node> _shotPoint;
};

} // namespace vex
