#pragma once

#include "engine/scene/Template.h"

namespace vex {

class Rig;

/// Walks into the mine and back for good, and throws a coin after each round. Places are in its
/// parent's units, so that it keeps its way when the window changes.
class IdleRewardMiner : public Component {
public:
    void Describe(Fields& fields) override;
    /// It starts from where it stands.
    void Init(Vec2 destinationPos, Vec2 itemPos);

private:
    void OnStarted() override { StartRoutine(IMove()); }
    Routine IMove();
    Routine WalkTo(Vec2 goal);
    void DropCoin();

    Handle<Rig> _skeleton;
    Template _coin;
    /// Units a second.
    float _moveSpeed = 10;
    Vec2 _startPos{};
    Vec2 _destinationPos{};
    Vec2 _itemPos{};
};

} // namespace vex
