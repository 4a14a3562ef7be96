#pragma once

#include "game/battle/troops/Infantry.h"

namespace vex {

class Spear;

/// His team skill is one long thrust through all who stand before him.
class Pikeman : public Infantry {
public:
    void Describe(Fields& fields) override;

private:
    void LandAttack(const std::string& animation) override;

    Handle<Spear> _spear;
};

} // namespace vex
