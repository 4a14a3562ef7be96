#pragma once

#include "game/battle/projectiles/WitchPotion.h"

namespace vex {

/// One of Plague's potions. Only that of his skill bursts over the neighbours of whoever it hits.
class PlagueSkill : public WitchPotion {
public:
    void Describe(Fields& fields) override;

private:
    void OnHit(Unit& unit) override;

    bool _isSkill = false;
};

} // namespace vex
