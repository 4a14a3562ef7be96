/*
 * Moves, merges and ranks the player's troops in the camp and the barrack. Both hold pointers to
 * catalogue records, so two troops are identical when their pointers are equal, and a merge swaps
 * in the pointer of the next level. Finding pairs in the barrack relies on its order, which
 * insertion and removal both keep.
 */
#include "game/state/model/ArmyModel.h"

#include "engine/core/Numbers.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/state/TroopPower.h"

namespace vex {

using namespace GameConstant;

namespace {

bool RanksAbove(const UnitGroupInfo* first, const UnitGroupInfo* second) {
    return *first > *second;
}

const UnitGroupInfo* OneLevelUp(const UnitGroupInfo* troop) {
    return MainModel::GetUnitGroupInfoFromSystem(troop->unitClass,
                                                 std::min(troop->level + 1, MAX_UNIT_LEVEL));
}

/// The first of two neighbours that can merge. Sorting puts identical troops side by side.
TroopList::iterator FindPair(TroopList& barrack) {
    return std::ranges::adjacent_find(barrack, ArmyModel::CanMerge);
}

} // namespace

bool ArmyModel::CanMerge(const UnitGroupInfo* first, const UnitGroupInfo* second) {
    // Compares addresses, not contents, so both must come from the catalogue.
    return first && first == second && first->level < MAX_UNIT_LEVEL;
}

void ArmyModel::UpdateCampData(int i, int j, bool merge) {
    if (!merge) {
        std::swap(campData.at(i), campData.at(j));
    } else if (campData.at(i)) {
        // The slots are not compared here: the caller must already know that they can merge.
        campData[i] = OneLevelUp(campData[i]);
        campData.at(j) = nullptr;
    }
}

void ArmyModel::UpdateCampData(int i, UnitClass unitClass, int unitLevel) {
    const UnitGroupInfo* troop = MainModel::GetUnitGroupInfoFromSystem(unitClass, unitLevel);
    if (!troop)
        return;
    // The slot number that `FirstFreeSlot` returns when the camp is full, so its result can be
    // passed straight in.
    if (i == MAX_SLOT_COUNT)
        AddUnitToBarrack(troop);
    else
        campData.at(i) = troop;
}

void ArmyModel::RemoveUnitFromCamp(int index) {
    if (index >= 0 && index < Count(campData))
        campData[index] = nullptr;
}

void ArmyModel::RemoveUnitFromBarrack(int index) {
    if (index >= 0 && index < Count(barrackData))
        barrackData.erase(barrackData.begin() + index);
}

void ArmyModel::AddUnitToBarrack(const UnitGroupInfo* troop) {
    // Needs a sorted barrack. The troop lands behind those of equal rank.
    barrackData.insert(std::ranges::upper_bound(barrackData, troop, RanksAbove), troop);
}

void ArmyModel::SortBarrackData() {
    std::ranges::sort(barrackData, RanksAbove);
}

void ArmyModel::MergeAllBarrack() {
    SortBarrackData();
    // Searches from the start after each merge, because the result may pair up again: four troops
    // of level 1 become two of level 2, then one of level 3, which counts three merges. Each round
    // shortens the list by one, so the loop ends.
    for (auto pair = FindPair(barrackData); pair != barrackData.end();
         pair = FindPair(barrackData)) {
        // Must be read before the erase, which invalidates `pair`.
        const UnitGroupInfo* merged = OneLevelUp(*pair);
        barrackData.erase(pair, pair + 2);
        AddUnitToBarrack(merged);
        MissionManager::DoMission(MISSION_KEY_MERGE, 1);
    }
}

bool ArmyModel::IsCanMergeBarrack() {
    return FindPair(barrackData) != barrackData.end();
}

bool ArmyModel::IsNoticeBarrack() {
    // Empty camp slots never match, as `CanMerge` refuses null.
    return IsCanMergeBarrack() ||
           std::ranges::find_first_of(barrackData, campData, CanMerge) != barrackData.end();
}

bool ArmyModel::IsActiveSlot(int slotIndex) {
    return HoldsNumber(activeSlots, slotIndex);
}

int ArmyModel::FirstFreeSlot() {
    for (int slot = 0; slot < Count(campData); ++slot)
        if (!campData[slot] && IsActiveSlot(slot))
            return slot;
    return MAX_SLOT_COUNT;
}

void ArmyModel::AddNewSpaces() {
    // Slots are numbered row x 5 + column, so 3, 8 and 13 are column 3 in rows 0 to 2. Any count
    // other than 9 or 12 changes nothing.
    if (activeSlots.size() == 9)
        activeSlots.insert(activeSlots.end(), {"3", "8", "13"});
    else if (activeSlots.size() == 12)
        activeSlots.insert(activeSlots.end(), {"4", "9", "14"});
}

float ArmyModel::GetCurrentFormationPower() {
    return PowerOf(campData);
}

} // namespace vex
