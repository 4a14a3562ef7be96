/*
 * Works out what an offer holds and how it reads: a random chest reward, the price of a merged
 * troop, and a time left as text. The functions keep no state.
 */
#include "game/popups/offers/OfferRules.h"

#include "engine/core/Random.h"

#include <fmt/core.h>

namespace vex::OfferRules {

// The last place stands for the best reward; each lower one must be an index into `commonRewards`.
Reward RandomChestReward(ChestConfig& chest) {
    const int place = Random::Range(0, chest.NRewards());
    if (place == chest.NRewards() - 1)
        return Reward(Reward(), &chest.bestReward);
    return RewardConfig::ParseString(chest.commonRewards[place]);
}

// The price doubles with each level: a common troop of level 3 gives 1000 << 3 = 8000.
int MergedTroopPrice(const UnitGroupInfo& troop) {
    return (troop.rarity == Rarity::Common ? 1000 : 2500) << troop.level;
}

std::string TimeLeftText(int seconds) {
    const int minutes = seconds / 60;
    const int hours = minutes / 60;
    if (hours >= 24)
        return fmt::format("{}d{}h", hours / 24, hours % 24);
    if (hours > 0)
        return fmt::format("{}h{}m", hours, minutes % 60);
    if (minutes > 0)
        return fmt::format("{}m{}", minutes, seconds % 60);
    return fmt::format("{}s", seconds);
}

} // namespace vex::OfferRules
