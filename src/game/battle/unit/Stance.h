#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace vex {

/// The node that carries all that is seen of a fighter. It keeps a fight readable: figures are
/// large when they are few, and edge apart where the rules put several on one spot.
/// Only the picture moves. Reach, body and shots go by the unit's own node.
class Stance : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 in a skirmish, rising to 1 in the fullest battles.
    float Crowding() const { return _crowding; }
    /// Sizes the figure for a battle of so many fighters.
    void FitCrowd(int fighters);

    /// Lets those who overlap edge apart, and the others settle back, for one frame.
    /// The stances must be sorted from the highest on the screen.
    static void MakeRoom(std::span<Stance* const> stances, float seconds);

private:
    void Yield(Vec2 push, float seconds);

    /// Its scale in a skirmish, and in the fullest battles.
    float _largest = 1;
    float _smallest = 1;
    /// How far it may stray from its unit.
    float _leeway = 0;

    float _crowding = 0;
    /// How far it has strayed, in the world's directions.
    Vec2 _lean{};
};

} // namespace vex
