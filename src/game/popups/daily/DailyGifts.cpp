/*
 * Holds the fixed table of the week's gifts and the rules for showing and paying them. The popup
 * reads RewardOf and StateOf for its tiles, and calls Claim once for the day.
 */
#include "game/popups/daily/DailyGifts.h"

#include "game/config/GameConstant.h"
#include "game/hubs/MainController.h"
#include "game/state/UnitRarityData.h"

namespace vex::DailyGifts {

namespace {

Reward SurpriseTroop() {
    RandomTroop troop{{0.25f, 0.75f}};
    troop.isRandomLevel = true;
    troop.levelProbs = {{0, 0, 0.2f, 0.8f}, {0, 0.3f, 0.7f}, {0.5f, 0.5f}};
    return RewardConfig::OfRandomTroop(std::move(troop));
}

} // namespace

// A day outside the table makes at() throw.
const Reward& RewardOf(int day) {
    static const RewardList rewards{
        RewardConfig::ParseString("2000-gold"),
        RewardConfig::ParseString("Viking-1"),
        RewardConfig::ParseString("100-diamond"),
        RewardConfig::ParseString("10000-gold"),
        RewardConfig::ParseString("ThunderBeast-1"),
        RewardConfig::ParseString("200-diamond"),
        SurpriseTroop(),
    };
    return rewards.at(day);
}

DailyRewardState StateOf(int day, int attendanceDay, bool checkedIn) {
    if (day < attendanceDay)
        return DailyRewardState::Pass;
    // Has to come before the test for Current. With attendanceDay 2 and no check-in, day 2 is
    // Current and day 3 Next; checking in makes attendanceDay 3, so day 2 is Pass, day 3 Next and
    // no day is Current.
    if (day == (checkedIn ? attendanceDay : attendanceDay + 1))
        return DailyRewardState::Next;
    return day == attendanceDay ? DailyRewardState::Current : DailyRewardState::Void;
}

void Claim(int day) {
    const Reward& reward = RewardOf(day);
    // Before the grant, so that its save takes these along.
    if (day == GameConstant::MAX_DAILY_GIFT_COUNT - 1) {
        // The last day's table entry is a random troop, which names no class, so both are given
        // here.
        UnitRarityData::AddUnlockFormOtherSources(UnitClass::ThunderBeast);
        UnitRarityData::AddUnlockFormOtherSources(UnitClass::IronTitan);
    } else if (reward->Type() == RewardType::Troop) {
        UnitRarityData::AddUnlockFormOtherSources(reward->UnitInfo()->unitClass);
    }
    MainController::ClaimDailyGift(reward, day);
}

} // namespace vex::DailyGifts
