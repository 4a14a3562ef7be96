/*
 * Works out the barrack's marks, the automatic arrangement and the tutorial's suggestion from the
 * lists it is given, without touching the game's state. PopupBarrack shows or applies the results.
 * In a camp list a null entry is an empty slot, while the entries of a barrack list must not be
 * null.
 */
#include "game/home/barrack/BarrackRules.h"

#include "engine/core/Numbers.h"
#include "game/config/GameConstant.h"

#include <array>
#include <functional>

namespace vex {

using namespace GameConstant;

namespace {

// Only membership counts here; the order of the classes has no effect on the arrangement.
constexpr std::array kFrontClasses{UnitClass::Cyclops,   UnitClass::Orc,    UnitClass::Boomer,
                                   UnitClass::IronGuard, UnitClass::Viking, UnitClass::SwordMan,
                                   UnitClass::Pikeman};
constexpr int kLastTutorialCard = 9;

// Higher level first, then higher rarity, then the class name in alphabetical order, so troops
// that differ in class never tie.
bool IsPickedBefore(const UnitGroupInfo* first, const UnitGroupInfo* second) {
    if (first->level != second->level)
        return first->level > second->level;
    if (first->rarity != second->rarity)
        return first->rarity > second->rarity;
    return ToString(first->unitClass) < ToString(second->unitClass);
}

/// Spelt out, because the order in which it leaves the others is part of the arrangement.
void MoveFrontClassesFirst(TroopList& troops) {
    // Marks the next front place and never runs ahead of the loop. With ranged R1, R2, a close
    // fighter F and then R3, the swap gives F, R2, R1, R3: R1 lands behind R2.
    auto next = troops.begin();
    for (const UnitGroupInfo*& troop : troops)
        if (std::ranges::count(kFrontClasses, troop->unitClass) > 0)
            std::swap(troop, *next++);
}

} // namespace

CardMark MarkOf(const TroopList& barrack, int index, const TroopList& camp) {
    if (FindPartner(camp, barrack.at(index)))
        return CardMark::Camp;
    return HasPartner(barrack, index) ? CardMark::Barrack : CardMark::None;
}

TroopList ArrangeCamp(TroopList troops, int slotCount) {
    std::ranges::sort(troops, IsPickedBefore);
    troops.resize(std::min({Count(troops), slotCount, MAX_SLOT_COUNT}));
    MoveFrontClassesFirst(troops);
    TroopList camp(MAX_SLOT_COUNT);
    // Fills the camp column by column. With 3 rows of 5 slots, say, ranks 0 to 2 take the first
    // column at slots 0, 5 and 10, and rank 4 goes to 1 * 5 + 1 = 6. Slots left over stay null.
    for (int rank = 0; rank < Count(troops); ++rank)
        camp[rank % MAX_ROW_CAMP * MAX_COLUMN_CAMP + rank / MAX_ROW_CAMP] = troops[rank];
    return camp;
}

std::optional<Deploy> SuggestDeploy(const TroopList& barrack, const TroopList& camp,
                                    const std::vector<int>& openSlots) {
    if (barrack.empty())
        return std::nullopt;
    // The search starts at the end of the list, and the first card found with a partner in the
    // camp settles it. If that card has index 10 or higher there is no suggestion at all, not even
    // a plain deploy.
    for (int card = Count(barrack) - 1; card >= 0; --card)
        if (const std::optional<int> slot = FindPartner(camp, barrack[card]))
            return card <= kLastTutorialCard ? std::optional(Deploy{card, *slot}) : std::nullopt;

    // Relies on the barrack being sorted with its best troop at the front.
    const UnitGroupInfo& best = *barrack.front();
    // The order matters for more than taste: the last two read through the slot's pointer, which
    // is only valid because an empty open slot would already have been taken by the first.
    const std::function<bool(int)> preferences[] = {
        [&](int slot) { return !camp[slot]; },
        [&](int slot) { return camp[slot]->level < best.level; },
        [&](int slot) { return camp[slot]->rarity < best.rarity; }};
    for (const auto& suits : preferences)
        if (const auto slot = std::ranges::find_if(openSlots, suits); slot != openSlots.end())
            return Deploy{0, *slot};
    return std::nullopt;
}

} // namespace vex
