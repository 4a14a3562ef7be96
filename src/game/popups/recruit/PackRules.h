#pragma once

#include "game/config/UnitGroupInfo.h"

namespace vex {

/// The bronze, the silver and the gold pack, spelt as analytics knows them.
VEX_ENUM(PackType, COMMON, RARE, EPIC);

/// What the packs cost and give. The recruit camp and the quick recruit have rules of their own,
/// but count their opens together, and the first pack of all is always an archer.
namespace PackRules {

/// How grand the camp's chests are at the player's level, from 0.
int ChestLevel();
/// The skin of the rig `props/chest` at that chest level.
std::string ChestSkin(PackType type, int chestLevel);

/// Of the next open: in diamonds for the gold pack, else in gold.
int CampPrice(PackType type);
/// "15% RARE / 2% EPIC".
std::string CampOddsText(PackType type);
/// Counts the guaranteed open itself, so it is never 0.
int OpensUntilGuarantee(PackType type);

/// Each counts the open and draws its troop, without granting it.
const UnitGroupInfo* DrawCampTroop(PackType type);
const UnitGroupInfo* DrawQuickTroop(PackType type);

/// Whether a second copy of the troop is offered for an ad.
bool OffersBonus(PackType type, const UnitGroupInfo& troop);

} // namespace PackRules
} // namespace vex
