#pragma once

#include "game/tower/occupants/Target.h"

namespace vex {

class Rig;

/// A captive to be freed. In a timed level it sets the countdown, and burns when that runs out.
class Ally : public Target {
public:
    void Describe(Fields& fields) override;
    void Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) override;

    /// Waits amid the flames.
    void CloseFireAlly();
    void Cheer();
    /// Loses the level, once the flames have been seen.
    void BurnToDieAlly();

private:
    Handle<Rig> _skeleton;
    Handle<Node> _effectBurn;
};

} // namespace vex
