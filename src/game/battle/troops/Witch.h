#pragma once

#include "game/battle/troops/RangedTroop.h"

namespace vex {

/// Throws potions that splash and slow. Her template names "skill" as her one attack.
class Witch : public RangedTroop {
public:
    void Describe(Fields& fields) override;
    void Stun(float duration) override;

private:
    void LandAttack(const std::string& animation) override;
    void ThrowPotion(Unit& target) const;

    Template _objectPotion;
    Handle<Node> _shotPoint;
};

} // namespace vex
