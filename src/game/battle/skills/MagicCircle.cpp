/*
 * Arms the circle after a delay and passes each enemy that touches it to Affect.
 */
#include "game/battle/skills/MagicCircle.h"

#include "game/battle/unit/Unit.h"

#include <algorithm>

namespace vex {

void MagicCircle::OnCreated() {
    SetArmed(false);
    After(kArmingSeconds, [this] { SetArmed(true); });
}

void MagicCircle::OnTriggerEnter(Collider& other) {
    Unit* enemy = EnemyOf(other);
    if (!enemy || std::find(_affected.begin(), _affected.end(), enemy) != _affected.end())
        return;
    // Remembered, so that leaving and coming back has no second effect.
    _affected.emplace_back(enemy);
    Affect(*enemy);
}

} // namespace vex
