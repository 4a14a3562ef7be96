#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Rig;

/// A chest that a boss has dropped. It is only for show: `BossFormation` holds the prize.
class BossChest : public Component {
public:
    void Describe(Fields& fields) override;

    /// Jumps out as the chest of that `BossStage`, opens, flies to `corner` and fades away.
    void Drop(int stage, Vec2 corner);

private:
    void Open();

    Handle<Rig> _skeleton;
};

} // namespace vex
