#pragma once

#include "game/state/rewards/RandomTroop.h"

#include <memory>

namespace vex {

struct RewardConfig;

/// Whoever offers a reward, the hub that grants it and the popup that shows it share one record,
/// so all of them see the troop that was drawn for it.
using Reward = std::shared_ptr<RewardConfig>;
using RewardList = std::vector<Reward>;

/// A fixed troop, or else gold, or else diamonds, or else a random troop.
struct RewardConfig {
    /// "Archer-3".
    std::string troop;
    int gold = 0;
    int diamond = 0;
    std::optional<RandomTroop> randomTroop;
    /// Whether granting it also opens the troop's class to limited draws.
    bool unlockUnitAfterGet = false;

    static Reward OfGold(int gold);
    static Reward OfDiamond(int diamond);
    static Reward OfTroop(const UnitGroupInfo* troop);
    static Reward OfRandomTroop(RandomTroop troop);
    /// From "500-gold", "20-diamond" or "Archer-3". Anything else is logged and pays nothing.
    static Reward ParseString(std::string_view text);

    void Describe(Fields& fields);
    /// The same offer afresh: no troop is drawn yet, and `unlockUnitAfterGet` is not set.
    Reward Copy() const;

    /// Logs an error and answers `Gold` when the record holds nothing.
    RewardType Type() const;
    /// The fixed troop, or the one drawn; null when there is neither.
    const UnitGroupInfo* UnitInfo() const;
};

} // namespace vex
