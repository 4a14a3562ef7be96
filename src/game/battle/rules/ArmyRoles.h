#pragma once

#include "game/config/Counts.h"
#include "game/state/model/ArmyModel.h"

#include <array>

// The four roles of a generated army: who can fill them, and where they stand.
namespace vex {

/// In the order that settles every tie.
enum Role { kTank, kDps, kAd, kSupport, kRoleCount };

template <class T>
using ByRole = std::array<T, kRoleCount>;

/// The names of the role's classes.
std::vector<std::string> ClassesOf(Role role);
/// Those of them that are among `unlocked`.
std::vector<std::string> GetUnitClassCanSpawn(Role role, const Counts& unlocked);

/// The 15 slots of the enemy's grid, which run by columns from the front. The army takes as few
/// columns as it can, tanks first and supports last. It must not have more than 15 troops.
TroopList PlaceRoles(const ByRole<TroopList>& troops);

} // namespace vex
