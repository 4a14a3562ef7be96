/*
 * Gives the fields of the chest and mission tables the names by which `Fields` knows them; data
 * written under one name is not found under another, so a rename here needs the same rename in the
 * data.
 */
#include "game/state/rewards/RewardTables.h"

#include "engine/core/Fields.h"

namespace vex {

void ChestConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("bestReward", bestReward);
    fields("commonRewards", commonRewards);
}

void ListChestConfig::Describe(Fields& fields) {
    fields("chestConfigs", chestConfigs);
}

void MissionConfig::Describe(Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("key", key);
    fields("quantity", quantity);
    fields("exp", exp);
    fields("type", type);
}

void ListMissionConfig::Describe(Fields& fields) {
    fields("listMission", listMission);
}

void RewardMissionConfig::Describe(Fields& fields) {
    // The base describes its fields first, so `quantity` stands beside `gold` and the others in
    // one record instead of around a nested reward.
    RewardConfig::Describe(fields);
    fields("quantity", quantity);
}

void ListRewardMissionConfig::Describe(Fields& fields) {
    fields("listRewardMission", listRewardMission);
}

} // namespace vex
