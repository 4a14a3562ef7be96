#pragma once

#include "game/battle/troops/Troop.h"

namespace vex {

class LazerBeam;

/// Every third attack also burns all in the path of his eye's beam.
class Cyclops : public Troop {
public:
    void Describe(Fields& fields) override;

private:
    void Attack() override;
    void LandAttack(const std::string& animation) override;
    void OnCompleteSkill() override;
    void Interrupt() override;

    Handle<LazerBeam> _effectLazerBeam;
    /// Percent of his damage.
    int _damageRatioSkill = 35;
};

} // namespace vex
