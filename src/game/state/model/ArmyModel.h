#pragma once

#include "engine/core/RunValue.h"
#include "game/config/NumberList.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

using TroopList = std::vector<const UnitGroupInfo*>;

/// The part of `MainModel` that holds the player's troops. All of it is saved.
struct ArmyModel {
    /// Always 15 slots, at row x 5 + column; an empty one is null.
    static inline TroopList& campData = RunValue();
    /// The troops that wait outside the camp, the highest in rank first.
    static inline TroopList& barrackData = RunValue();
    /// The camp slots that may hold a troop.
    static inline NumberList& activeSlots = RunValue();
    static inline HeroClass& heroData = RunValue(HeroClass::None);

    /// Whether the two are the same troop, and below the top level.
    static bool CanMerge(const UnitGroupInfo* first, const UnitGroupInfo* second);

    /// Swaps two slots or, with `merge`, raises the troop in slot `i` by a level and empties `j`.
    static void UpdateCampData(int i, int j, bool merge);
    /// Puts a new troop into slot `i`, where 15 stands for the barrack. One that the catalogue
    /// lacks changes nothing.
    static void UpdateCampData(int i, UnitClass unitClass, int unitLevel);
    /// Both pass over an index out of range.
    static void RemoveUnitFromCamp(int index);
    static void RemoveUnitFromBarrack(int index);

    static void AddUnitToBarrack(const UnitGroupInfo* troop);
    static void SortBarrackData();
    /// Merges until no pair is left, counting each merge for the missions.
    static void MergeAllBarrack();
    static bool IsCanMergeBarrack();
    /// Whether a barrack troop has a partner in the barrack or in the camp.
    static bool IsNoticeBarrack();

    static bool IsActiveSlot(int slotIndex);
    /// The first active slot that is empty; 15, for the barrack, when there is none.
    static int FirstFreeSlot();
    /// Opens the camp's next column, if it has one.
    static void AddNewSpaces();

    static void SetHero(HeroClass hero) { heroData = hero; }
    static float GetCurrentFormationPower();
};

} // namespace vex
