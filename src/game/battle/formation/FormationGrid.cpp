/*
 * Turns troops into fighters in two stages. `Fill` sets a group, spawns its fighters and counts
 * them; `Enlist` later gives these fighters their side, row and scaled stats and hands them to the
 * battle field. The percentages are read in the second stage, so a change to them reaches only
 * fighters enlisted afterwards.
 */
#include "game/battle/formation/FormationGrid.h"

#include "engine/core/Numbers.h"
#include "game/battle/BattleField.h"
#include "game/battle/unit/Unit.h"
#include "game/common/UnitGroup.h"
#include "game/config/GameConstant.h"

namespace vex {

void FormationGrid::Describe(Fields& fields) {
    fields("damagePercentage", damagePercentage);
    fields("healthPercentage", healthPercentage);
    fields("nXGold", nXGold);
}

void FormationGrid::Validate() {
    const std::vector<UnitGroup*> groups = Self().GetAllInChildren<UnitGroup>();
    // The order found here becomes the slot numbering that every other method relies on.
    _unitGroups.assign(groups.begin(), groups.end());
    if (Count(_unitGroups) != GameConstant::MAX_SLOT_COUNT)
        throw DataError("a formation needs 15 slots, each with a UnitGroup");
}

Vec2 FormationGrid::GetSlotPosition(int slot) const {
    return _unitGroups.at(slot)->Position();
}

int FormationGrid::RowOf(int slot, Team team) {
    // Neighbouring slot numbers share a row for the player, while for the enemy they step from row
    // to row.
    return team == Team::Player ? slot / GameConstant::MAX_COLUMN_CAMP
                                : slot % GameConstant::MAX_ROW_CAMP;
}

void FormationGrid::Fill(UnitGroup& group, const UnitGroupInfo* troop) {
    if (troop)
        group.Set(troop);
    else
        group.SetDefault();
    // Spawning and counting read the group, so its troop has to be set first.
    group.SpawnUnitGroupObject();
    _stats.AddTroop(group.unitClass, group.level);
}

std::vector<UnitGroup*> FormationGrid::DefineFixedGroups() {
    // Starts the count afresh. `Scaleable` groups stay out of it until the caller has chosen their
    // troops.
    _stats = {};
    std::vector<UnitGroup*> scaleable;
    for (UnitGroup* group : _unitGroups) {
        if (group->unitClass == UnitClass::Scaleable)
            scaleable.push_back(group);
        else
            Fill(*group, group->Data());
    }
    return scaleable;
}

void FormationGrid::DefineAllUnits(Team team) {
    for (int slot = 0; slot < Count(_unitGroups); ++slot)
        Enlist(slot, team);
}

void FormationGrid::Enlist(int slot, Team team) {
    const UnitGroup& group = *_unitGroups[slot];
    // Finds the fighters below the group's node, so the group must have been filled before.
    for (Unit* unit : group.Self().GetAllInChildren<Unit>()) {
        unit->Init(team, RowOf(slot, team), Percent(group.health, healthPercentage),
                   Percent(group.damage, damagePercentage), group.level, group.rarity);
        BattleField::Instance->AddUnit(*unit, team);
    }
}

void FormationGrid::SuperRetryScaleStat(int damageRatio, int healthRatio) {
    // The ratios add up rather than multiply: two calls with 20 raise 100 to 140.
    damagePercentage += damageRatio;
    healthPercentage += healthRatio;
}

void FormationGrid::SuperRetryScaleReward(int troopValueRatio) {
    // This one does multiply: two calls with 3 turn 1 into 9, and a huge result stops at the
    // limit.
    nXGold = SaturatingMultiply(nXGold, troopValueRatio);
}

void FormationGrid::AddUnit(const UnitGroupInfo* troop) {
    for (int slot = 0; slot < Count(_unitGroups); ++slot) {
        // The new troop is enlisted at once, without touching the other slots. On a full grid
        // nothing happens.
        if (_unitGroups[slot]->unitClass == UnitClass::Null) {
            Fill(*_unitGroups[slot], troop);
            Enlist(slot, Team::Player);
            return;
        }
    }
}

void FormationGrid::ClearFormationData() {
    // `_stats` is left as it was, so it still counts the former troops.
    for (UnitGroup* group : _unitGroups)
        group->SetDefault();
}

void FormationGrid::DestroyImmediateAllUnits() {
    for (const UnitGroup* group : _unitGroups)
        if (group->Self().ChildCount() > 0)
            group->Self().Child(0).DestroyNow();
}

} // namespace vex
