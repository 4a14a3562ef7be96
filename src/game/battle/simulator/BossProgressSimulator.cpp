#include "game/battle/boss/BossProgress.h"
#include "game/hubs/GameController.h"

namespace vex {

/// The simulator's boss bar, on which one hit drops all the chests that it has earned.
class BossProgressSimulator : public BossProgress {
    void OnCreated() override {
        Listen(GameController::onBossHpUpdateSimulator, [this](int) { CatchUp(); });
    }
};

VEX_COMPONENT(BossProgressSimulator);

} // namespace vex
