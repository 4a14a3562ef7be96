#pragma once

#include "game/battle/troops/Troop.h"

namespace vex {

/// Below half his health he roars, once, and from then on swings twice as fast. If the roar is cut
/// short, the rage never comes.
class Viking : public Troop {
public:
    void Describe(Fields& fields) override;
    void GetDamage(int damage) override;

private:
    void Attack() override;
    void OnCompleteSkill() override;

    std::vector<std::string> _powerAttackNames;
    bool _onPower = false;
    float _attackTimeScale = 1;
};

} // namespace vex
