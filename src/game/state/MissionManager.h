#pragma once

#include "engine/core/RunValue.h"
#include "game/config/Counts.h"
#include "game/config/NumberList.h"

namespace vex {

/// The daily and weekly missions, and the pass that their experience fills. It is loaded and saved
/// with `MainModel`; nothing here saves or grants a reward.
class MissionManager {
public:
    /// The experience that the first pass level needs. Each later one needs `MAX_EXP`.
    static constexpr int kFirstLevelExp = 500;
    /// What `missionExp` must reach for the next level.
    static int ExpNeeded();

    /// On how many days the game was started, less one.
    static inline int& loginIndex = RunValue(-1);
    static inline int& missionLevel = RunValue(0);
    /// Towards the next pass level.
    static inline int& missionExp = RunValue(0);
    /// The pass levels whose free reward, and whose premium reward, was taken.
    static inline NumberList& missionRewardFreeReceived = RunValue();
    static inline NumberList& missionRewardGoldenReceived = RunValue();
    /// Progress by mission key.
    static inline Counts& missionDailyStats = RunValue();
    static inline Counts& missionWeeklyStats = RunValue();
    /// The ids of the missions claimed.
    static inline NumberList& missionDailyClaimed = RunValue();
    static inline NumberList& missionWeeklyClaimed = RunValue();
    static inline bool& isClaimVip = RunValue(false);

    /// Also starts over the missions of a day or a week that has ended.
    static void LoadData();
    static void SaveData();

    /// Also writes its key, which the next flush takes along.
    static void IncreaseLoginIndex();
    /// Counts progress for the day and for the week.
    static void DoMission(std::string_view key, int value);

    /// Whether something waits to be claimed. A VIP's reward counts as a daily mission.
    static bool CheckMissionDailyComplete();
    static bool CheckMissionWeeklyComplete();
    static bool HaveMissionCompleted();
    static bool HaveMissionLevelPass();

    /// Returns the pass levels that the experience paid for, which go on past the highest.
    static std::vector<int> ClaimMissionReward(int id, std::string_view type, int exp);
    static void ClaimFreePassReward(int level);
    static void ClaimPremiumPassReward(int level);
    static void ClaimVIPReward() { isClaimVip = true; }

private:
    static void CheckResetMission();
    static void UpLevelMission(int deltaLevel);
};

} // namespace vex
