#pragma once

namespace vex {

class Fields;

/// What the mine earns while the player is away.
struct IdleRewardConfg {
    /// Each hour.
    int gold = 0;
    int diamond = 0;
    /// Minutes after the very first start from which diamonds accrue too.
    int timeActiveDiamond = 0;
    /// The amounts of gold from which the mine looks full, and overflowing.
    int goldDisplayAnimFull = 0;
    int goldDisplayAnimMax = 0;

    void Describe(Fields& fields);
};

} // namespace vex
