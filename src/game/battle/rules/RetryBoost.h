#pragma once

namespace vex {

/// What playing a lost level again gives the player.
struct RetryBoost {
    /// Added to the percentages of the troops' damage and health.
    int troopBonus = 0;
    /// The hero's damage and health, in percent.
    int heroPercentage = 100;
    /// Multiplies the level's gold.
    int rewardFactor = 1;

    /// A super retry takes the place of a plain one; the god retry comes on top of either.
    static constexpr RetryBoost For(bool isRetry, bool isSuperRetry, bool isSuperGodRetry) {
        constexpr int kGod = 30000;
        const int bonus = isSuperRetry ? 60 : isRetry ? 30 : 0;
        return {.troopBonus = isSuperGodRetry ? bonus + kGod : bonus,
                .heroPercentage = isSuperGodRetry ? kGod : 100 + bonus,
                .rewardFactor = isSuperRetry ? 2 : 1};
    }
};

} // namespace vex
