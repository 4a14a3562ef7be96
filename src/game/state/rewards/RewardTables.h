#pragma once

#include "game/state/rewards/RewardConfig.h"

namespace vex {

/// What a mystery chest may hold.
struct ChestConfig {
    std::string id;
    RewardConfig bestReward;
    /// Texts for `RewardConfig::ParseString`.
    std::vector<std::string> commonRewards;

    void Describe(Fields& fields);
    /// The common rewards and the best one.
    int NRewards() const { return static_cast<int>(commonRewards.size()) + 1; }
};

struct ListChestConfig {
    std::vector<ChestConfig> chestConfigs;

    void Describe(Fields& fields);
};

struct MissionConfig {
    /// Unique within its list.
    int id = 0;
    std::string name;
    /// What it counts: one of the `MISSION_KEY` constants.
    std::string key;
    int quantity = 0;
    int exp = 0;
    /// "daily" or "weekly".
    std::string type = "daily";

    void Describe(Fields& fields);
};

struct ListMissionConfig {
    std::vector<MissionConfig> listMission;

    void Describe(Fields& fields);
};

/// The reward of one level of the mission pass, granted `quantity` times.
struct RewardMissionConfig : RewardConfig {
    int quantity = 1;

    void Describe(Fields& fields);
};

struct ListRewardMissionConfig {
    /// From pass level 1.
    std::vector<RewardMissionConfig> listRewardMission;

    void Describe(Fields& fields);
};

} // namespace vex
