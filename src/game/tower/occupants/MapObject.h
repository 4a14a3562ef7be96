#pragma once

#include "game/tower/occupants/Target.h"

namespace vex {

class BluePlayer;

/// An occupant that the hero takes without a fight.
class MapObject : public Target {
public:
    virtual void DoAction(BluePlayer& player) = 0;

protected:
    /// Shows its number and its look, once it is set up.
    virtual void OnDisplay() {}
    /// Swells the picture and shrinks it away, then hides the whole object and calls `done`.
    void Vanish(Node& picture, Callback done = {});

private:
    void OnStarted() override { OnDisplay(); }
};

} // namespace vex
