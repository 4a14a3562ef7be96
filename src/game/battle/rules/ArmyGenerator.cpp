/*
 * Turns a power budget into a grid of enemy troops. `GenerateArmy` splits the budget by role,
 * draws a troop count, buys troops for one role after another, thins the result to the camp's
 * size, offers leftover power to one role and hands the lists to `PlaceRoles`. The draws come from
 * `Random`, so the same order can give different armies.
 */
#include "game/battle/rules/ArmyGenerator.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/config/GameConstant.h"
#include "game/state/TroopPower.h"
#include "game/state/model/ConfigModel.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

constexpr ByRole<Role> kRoles{kTank, kDps, kAd, kSupport};
// Indexed by `Role`, so the names have to keep the order of the enum.
constexpr ByRole<const char*> kRoleNames{"Tanker", "Dps", "Ad", "Support"};
/// Unspent power above this is offered to the richest role once more.
constexpr float kExcessWorthSpending = 1;
/// Far more troops than any camp holds; an absurd remote ratio would ask for millions.
constexpr int kMostDrawn = 100;

/// A role's part of the power and of the troops.
struct Share {
    float budget = 0;
    float ratio = 0;
};

/// The roles that the player has no class for hand their shares to the others, in equal parts.
ByRole<Share> ShareOut(const ArmyOrder& order) {
    // With a power of 1000 and ratios of 40, 30, 20 and 10, a support role without an unlocked
    // class leaves 100 power and 10 percent; each of the three heirs then gets 33.3 power and 3.33
    // percent more.
    ByRole<Share> shares;
    Share spare;
    float heirs = 0;
    for (const Role role : kRoles) {
        const Share share{order.power * order.ratios[role] / 100, order.ratios[role]};
        // Written as a negation so that a NaN budget is skipped as well. A role skipped here is no
        // heir either.
        if (!(share.budget > 0))
            continue;
        if (GetUnitClassCanSpawn(role, order.unlocked).empty()) {
            spare = {spare.budget + share.budget, spare.ratio + share.ratio};
        } else {
            shares[role] = share;
            ++heirs;
        }
    }
    // Only heirs have a budget above 0 by now, so without heirs nothing is divided by zero and the
    // shares stay empty.
    for (Share& share : shares)
        if (share.budget > 0)
            share = {share.budget + spare.budget / heirs, share.ratio + spare.ratio / heirs};
    return shares;
}

/// The class at the highest level whose power is below `power`; null when there is none.
const UnitGroupInfo* BestBelow(float power, const std::string& className) {
    // Going down from the top level makes the first match the highest one. A level without a group
    // is passed over. The comparison is strict: a troop that costs exactly `power` does not
    // qualify.
    for (int level = GameConstant::MAX_UNIT_LEVEL; level >= 1; --level) {
        const UnitGroupInfo* troop = ConfigModel::GetUnitGroupInfoFromSystem(className, level);
        if (troop && CalculatePower(troop->rarity, level) < power)
            return troop;
    }
    return nullptr;
}

// Falls back to level 1 when no level is cheap enough, so this troop can cost more than its share.
// The result is still null if the lookup finds no such group.
const UnitGroupInfo* GetUnitWithMaxPower(float power, const std::string& className) {
    const UnitGroupInfo* troop = BestBelow(power, className);
    return troop ? troop : ConfigModel::GetUnitGroupInfoFromSystem(className, 1);
}

// Takes the candidates by value because it strikes out each class that is too dear. Every pass
// returns or removes one, so the loop ends, and null means that no candidate fits.
const UnitGroupInfo* GetRandomUnitWithMaxPower(float power, std::vector<std::string> candidates) {
    while (!candidates.empty()) {
        const auto pick = candidates.begin() + Random::Range(0, Count(candidates));
        if (const UnitGroupInfo* troop = BestBelow(power, *pick))
            return troop;
        candidates.erase(pick);
    }
    return nullptr;
}

int TotalOf(const ByRole<TroopList>& troops) {
    int total = 0;
    for (const TroopList& ofRole : troops)
        total += Count(ofRole);
    return total;
}

/// Thins out the largest roles until `most` troops are left. Returns the power set free.
float Trim(ByRole<TroopList>& troops, int most) {
    float freed = 0;
    // `most` must not be negative: then a total above it proves that the longest list has a troop
    // to remove. On a tie the earlier role loses one, so sizes 5, 5, 4 and 2 with a limit of 15
    // cost the tanks a troop.
    while (TotalOf(troops) > most) {
        TroopList& longest = *std::ranges::max_element(troops, {}, &TroopList::size);
        const auto pick = longest.begin() + Random::Range(0, Count(longest));
        // Has to come before `erase`, which invalidates `pick`.
        freed += PowerOf({*pick});
        longest.erase(pick);
    }
    return freed;
}

int DrawTroopCount(int activeSlots) {
    const TroopRange range = GetRandomRangeUnit(activeSlots);
    // The upper end is exclusive: a range of 4 to 9 gives 4 to 8 troops.
    const int count = Random::Range(range.min, range.max);
    Log::Info("== Auto gen - random unit range: {} - {}", range.min, range.max);
    Log::Info("== Auto gen - result random unit range: {}", count);
    return count;
}

} // namespace

// The roll runs from 0 to 99. A camp of 9 always gets the smallest range; a camp of 12 gets it for
// 35 rolls in 100 and the middle range for the other 65; any other size splits them 35, 35 and 30.
TroopRange GetRandomRangeUnit(int activeSlots) {
    const int roll = Random::Range(0, 100);
    if (activeSlots == 9 || roll < 35)
        return {4, 9};
    if (activeSlots == 12 || roll < 70)
        return {9, 12};
    return {12, 15};
}

TroopList GetListUnitWithQuantity(const ArmyOrder& order, Role role, float power, int quantity) {
    const bool hasSpecial = std::ranges::count(ClassesOf(role), order.specialUnit) > 0;
    const std::vector<std::string> candidates = GetUnitClassCanSpawn(role, order.unlocked);
    TroopList troops;
    // Tries again with one troop fewer until something is bought, which raises each share: a power
    // of 100 is 25 each for 4 troops, then 33.3 each for 3. The first round that buys a troop is
    // the last, so the special unit alone can end the search.
    for (; power > 0 && quantity > 0 && troops.empty(); --quantity) {
        const float each = power / static_cast<float>(quantity);
        for (int draw = 0; draw < quantity; ++draw) {
            const UnitGroupInfo* troop = hasSpecial && draw == 0
                                             ? GetUnitWithMaxPower(each, order.specialUnit)
                                             : GetRandomUnitWithMaxPower(each, candidates);
            if (!troop)
                continue;
            troops.push_back(troop);
            Log::Info("== Auto gen - {} - {} - {} - {}", ToString(troop->rarity), troop->level,
                      ToString(troop->unitClass), PowerOf({troop}));
        }
    }
    return troops;
}

TroopList GenerateArmy(const ArmyOrder& order) {
    const ByRole<Share> shares = ShareOut(order);
    const auto troopCount = static_cast<float>(DrawTroopCount(order.activeSlots));

    ByRole<TroopList> troops;
    float excess = 0;
    for (const Role role : kRoles) {
        const auto [budget, ratio] = shares[role];
        Log::Info("== Auto gen -----{}", kRoleNames[role]);
        Log::Info("== Auto gen - {}Power: {}", kRoleNames[role], budget);
        // Rounding each role by itself can overshoot the drawn count: four ratios of 25 and a draw
        // of 10 give 2.5 each, rounded to 3, so 12 troops.
        const int quantity = std::min(Truncate(std::round(ratio * troopCount / 100)), kMostDrawn);
        troops[role] = GetListUnitWithQuantity(order, role, budget, quantity);
        // Negative for a role whose special unit costs more than the budget, which then eats into
        // what the others left over.
        excess += budget - PowerOf(troops[role]);
    }
    Log::Info("== Auto gen - total Unit group: {}", TotalOf(troops));
    // The clamp keeps the limit between 0, which `Trim` relies on, and the size of the grid, which
    // `PlaceRoles` must not exceed.
    excess += Trim(troops, std::clamp(order.activeSlots, 0, GameConstant::MAX_SLOT_COUNT));

    if (excess > kExcessWorthSpending) {
        // On a tie the role that comes first in `kRoles` wins.
        const Role richest = std::ranges::max(kRoles, {}, [&](Role r) { return shares[r].budget; });
        Log::Info("== Auto gen - update unit list with excess power: {}", excess);
        Log::Info("== Auto gen ----- Update {}", kRoleNames[richest]);
        // Redraws the role's whole list instead of adding to it. Its present size is the upper
        // limit, so the total cannot grow past the trimmed one, and a role without troops stays
        // empty.
        troops[richest] = GetListUnitWithQuantity(order, richest, excess + shares[richest].budget,
                                                  Count(troops[richest]));
    }
    Log::Info("== Auto gen - total Unit group: {}", TotalOf(troops));
    return PlaceRoles(troops);
}

} // namespace vex
