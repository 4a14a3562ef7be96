/*
 * Ties a milestone's configuration row to the shared chest: opening keeps its level and grade for
 * the later Grant.
 */
#include "game/popups/chest/PopupChestLevelProgressOpen.h"

#include "game/state/MainModel.h"
#include "game/state/UnitRarityData.h"

namespace vex {

VEX_COMPONENT(PopupChestLevelProgressOpen);

int PopupChestLevelProgressOpen::GetUnitLevel(UnitClass unitClass) {
    // A stored level of 0 to 3 gives 1, and the highest result is MAX_UNIT_LEVEL - 2.
    return std::clamp(MainModel::unitsUnlocked.Get(ToString(unitClass)), 3,
                      GameConstant::MAX_UNIT_LEVEL) -
           2;
}

void PopupChestLevelProgressOpen::OnEnabled() {
    const auto row = Data<LevelProgressConfigs>();
    _milestone = row.level;
    // The grades and the rarities share their numbers.
    _grade = static_cast<Rarity>(ParseEnum<RewardProgressChestType>(row.chestType)
                                     .value_or(RewardProgressChestType::Normal));
    Display(_grade);
}

RewardList PopupChestLevelProgressOpen::Grant() {
    const UnitClass unitClass = UnitRarityData::GetRandomUnitClassByRarity(_grade, true);
    MainModel::ConfirmClaimReward(_milestone);
    // The level is worked out before the troop is recruited, so this grant cannot raise its own
    // level.
    return {GrantTroop(unitClass, GetUnitLevel(unitClass))};
}

} // namespace vex
