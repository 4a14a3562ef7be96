/*
 * Keeps the progress of the daily and weekly missions and turns the experience of claimed ones
 * into pass levels. DoMission counts progress by key, the Check and Have methods compare progress
 * and levels with what was already taken, and ClaimMissionReward marks a mission as claimed and
 * raises the level. LoadData reads the fields before it clears those of a finished day or week,
 * and relies on MainModel's first-access flags being set by then.
 */
#include "game/state/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/Store.h"
#include "game/state/MainModel.h"
#include "game/state/save/SavedFields.h"

namespace vex {

using namespace GameConstant;

namespace {

constexpr int kProgressCap = 2'000'000'000;

void VisitMissionFields(const auto& field) {
    using Missions = MissionManager;
    field(PLAYER_PREF_LOGIN_INDEX, Missions::loginIndex, -1);
    field(PLAYER_PREF_MISSION_LEVEL, Missions::missionLevel, 0);
    field(PLAYER_PREF_MISSION_EXP, Missions::missionExp, 0);
    field(PLAYER_PREF_MISSION_REWARD_FREE_RECEIVED, Missions::missionRewardFreeReceived, "");
    field(PLAYER_PREF_MISSION_REWARD_GOLDEN_RECEIVED, Missions::missionRewardGoldenReceived, "");
    field(PLAYER_PREF_MISSION_DAILY_STATS, Missions::missionDailyStats, "");
    field(PLAYER_PREF_MISSION_WEEKLY_STATS, Missions::missionWeeklyStats, "");
    field(PLAYER_PREF_MISSION_DAILY_CLAIMED, Missions::missionDailyClaimed, "");
    field(PLAYER_PREF_MISSION_WEEKLY_CLAIMED, Missions::missionWeeklyClaimed, "");
    field(PLAYER_PREF_MISSION_VIP_CLAIMED, Missions::isClaimVip, false);
}

bool CheckMissionComplete(const ListMissionConfig& missions, const NumberList& claimed,
                          const Counts& stats) {
    return std::ranges::any_of(missions.listMission, [&](const MissionConfig& mission) {
        // Progress goes by key and claims by id, so missions that share a key share progress but
        // are claimed one by one. A key without an entry is not complete, whatever the quantity.
        return stats.Contains(mission.key) && stats.Get(mission.key) >= mission.quantity &&
               !HoldsNumber(claimed, mission.id);
    });
}

bool LacksPassReward(const NumberList& received) {
    // Pass levels start at 1, so at level 0 the loop does not run and nothing is owed.
    for (int level = 1; level <= MissionManager::missionLevel; ++level)
        if (!HoldsNumber(received, level))
            return true;
    return false;
}

} // namespace

void MissionManager::LoadData() {
    VisitMissionFields(SaveReader());
    // Without the upper limit, LacksPassReward would look for rewards of levels beyond the pass.
    missionLevel = std::clamp(missionLevel, 0, MAX_LEVEL_MISSION);
    CheckResetMission();
}

void MissionManager::SaveData() {
    VisitMissionFields(SaveWriter());
}

void MissionManager::CheckResetMission() {
    // A stored list that is empty reads as one empty item, and a fresh one is made to match.
    if (MainModel::isFirstAccessInDay) {
        missionDailyStats = {};
        missionDailyClaimed = {""};
        isClaimVip = false;
    }
    if (MainModel::isFirstAccessInWeek) {
        missionWeeklyStats = {};
        missionWeeklyClaimed = {""};
    }
}

void MissionManager::IncreaseLoginIndex() {
    loginIndex = SaturatingAdd(loginIndex, 1);
    Store::SetInt(PLAYER_PREF_LOGIN_INDEX, loginIndex);
}

void MissionManager::DoMission(std::string_view key, int value) {
    for (Counts* stats : {&missionDailyStats, &missionWeeklyStats}) {
        int& progress = (*stats)[key];
        // The test comes before the addition, so a count may pass the cap once: 1,999,999,999 plus
        // 5 gives 2,000,000,004 and then stays there.
        if (progress < kProgressCap)
            progress = SaturatingAdd(progress, value);
    }
}

bool MissionManager::CheckMissionDailyComplete() {
    return (MainModel::isVIP && !isClaimVip) ||
           CheckMissionComplete(MainModel::listMissionDailyConfig, missionDailyClaimed,
                                missionDailyStats);
}

bool MissionManager::CheckMissionWeeklyComplete() {
    return CheckMissionComplete(MainModel::listMissionWeeklyConfig, missionWeeklyClaimed,
                                missionWeeklyStats);
}

bool MissionManager::HaveMissionCompleted() {
    return CheckMissionDailyComplete() || CheckMissionWeeklyComplete();
}

bool MissionManager::HaveMissionLevelPass() {
    return LacksPassReward(missionRewardFreeReceived) ||
           (MainModel::isUnlockPremiumPass && LacksPassReward(missionRewardGoldenReceived));
}

std::vector<int> MissionManager::ClaimMissionReward(int id, std::string_view type, int exp) {
    if (type == "daily")
        missionDailyClaimed.push_back(std::to_string(id));
    else if (type == "weekly")
        missionWeeklyClaimed.push_back(std::to_string(id));
    else
        Log::Error("Mission type is invalid!!!");

    missionExp = SaturatingAdd(missionExp, exp);
    std::vector<int> passed;
    // The first level has its own price: 450 plus 100 gives 550, which pays for level 1 and leaves
    // 50. What is left may still pay for more levels, so the next block tests it in the same
    // claim.
    if (missionLevel == 0 && missionExp >= kFirstLevelExp) {
        passed.push_back(1);
        UpLevelMission(1);
    }
    if (missionLevel >= 1 && missionExp >= MAX_EXP) {
        const int gained = missionExp / MAX_EXP;
        // The levels are listed before UpLevelMission moves missionLevel. From level 4 with twice
        // MAX_EXP, gained is 2 and the list gets 5 and 6.
        for (int step = 1; step <= gained; ++step)
            passed.push_back(missionLevel + step);
        UpLevelMission(gained);
    }
    return passed;
}

void MissionManager::UpLevelMission(int deltaLevel) {
    missionLevel += deltaLevel;
    // Past the top the experience is held at MAX_EXP, so a later claim meets the threshold again
    // and reports a level beyond the highest.
    if (missionLevel > MAX_LEVEL_MISSION) {
        missionLevel = MAX_LEVEL_MISSION;
        missionExp = MAX_EXP;
    } else if (missionLevel == 1) {
        // Level 1 is reached only from 0, as the other call starts at level 1 or above.
        // Subtracting the price, instead of taking a remainder by MAX_EXP, keeps the surplus for
        // further levels.
        missionExp -= kFirstLevelExp;
    } else {
        missionExp %= MAX_EXP;
    }
}

void MissionManager::ClaimFreePassReward(int level) {
    // From here on LacksPassReward no longer counts this level's free reward as owed.
    missionRewardFreeReceived.push_back(std::to_string(level));
}

void MissionManager::ClaimPremiumPassReward(int level) {
    missionRewardGoldenReceived.push_back(std::to_string(level));
}

int MissionManager::ExpNeeded() {
    // These are the same two thresholds that ClaimMissionReward tests, so they must change
    // together.
    return missionLevel == 0 ? kFirstLevelExp : MAX_EXP;
}

} // namespace vex
