#pragma once

#include "game/battle/troops/Legendary.h"

namespace vex {

class ThunderStrike;

/// Its special attack calls down a row of thunderbolts.
class ThunderBeast : public Legendary {
public:
    void Describe(Fields& fields) override;

private:
    void Skill() override;

    Handle<ThunderStrike> _thunderStrike;
};

} // namespace vex
