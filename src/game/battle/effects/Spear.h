#pragma once

#include "game/battle/effects/OneShotStrike.h"

namespace vex {

class Flash;

/// The thrust of a `Pikeman`'s team skill. It stays on him, harmless, between two thrusts.
class Spear : public OneShotStrike {
public:
    void Describe(Fields& fields) override;

    /// Thrusts once.
    void Active(int damage, Team team);

private:
    Handle<Flash> _look;
};

} // namespace vex
