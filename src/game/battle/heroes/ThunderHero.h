#pragma once

#include "game/battle/heroes/Hero.h"

namespace vex {

/// Shoots thunder balls. The skill lays a magic circle under each of two random enemies.
class ThunderHero : public Hero {
public:
    void Describe(Fields& fields) override;

protected:
    /// Gives a new copy of `_skill` its power.
    virtual void Charge(Node& circle) const = 0;

private:
    void Hit() override;
    void HitOnEvent(const std::string& animation) override;
    void Skill() override;
    void FireThunderBall(Unit& target) const;

    Template _objectThunderBallBlue;
    Template _objectThunderBallRed;
    Handle<Node> _shotPoint;
};

} // namespace vex
