#pragma once

#include "game/state/model/ArmyModel.h"
#include "game/state/model/ProgressModel.h"

#include <optional>

// The saved enemy armies, by which a level that is played again brings the same troops.
namespace vex {

/// The army on record for `level`, null standing for an empty group. A record that is empty, is
/// too long for a grid, or names something that is no troop counts as absent.
std::optional<TroopList> FindRecordedArmy(const ArmiesByLevel& records, int level);
/// The troops as a record spells them.
CountList AsRecord(const TroopList& troops);
/// Replaces the level's record, or adds one.
void RecordArmy(ArmiesByLevel& records, int level, const TroopList& troops);

} // namespace vex
