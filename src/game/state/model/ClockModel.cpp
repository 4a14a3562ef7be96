#include "game/state/model/ClockModel.h"

#include "engine/core/Numbers.h"
#include "engine/core/RunValue.h"
#include "engine/storage/Store.h"
#include "game/state/Cooldowns.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/state/save/SavedFields.h"
#include "game/state/save/StoredTime.h"

namespace vex {

using namespace GameConstant;

namespace {

/// The shortest time after which a day of the month can come round again.
constexpr int kSecondsInShortMonth = 27 * 24 * 60 * 60;

constexpr char kLatestStartKey[] = "latest-day-access";
/// A clock that goes back further than this was wrong before, and the player need not wait for it.
constexpr int kLongestSetBackDays = 7;

/// The latest date on which the game has been started.
DateTime& latestStart = RunValue();

/// The date of the start that saved last. Only its day is stored; its month is that of the save,
/// or the one before when the run went on past the month's end.
DateTime LastStartDate(DateTime now) {
    const std::int64_t ticks = ClockModel::lastTimeAccess;
    const DateTime saved = ticks == 0 ? now : DateTime::FromTicks(ticks);
    const int day = ClockModel::lastDayAccess;
    return DateTime::FromDate(saved.Year(), saved.Month() - (day > saved.Day() ? 1 : 0), day);
}

/// Weeks begin on Sunday.
bool IsNewWeek(DateTime last, DateTime now) {
    if (last.Year() == now.Year() && last.Month() == now.Month())
        return now.Day() - last.Day() > 6 || now.DayOfWeek() < last.DayOfWeek();
    return now.Date().AddDays(-now.DayOfWeek()) > last;
}

/// Keeps a clock set back, or its return, from beginning the same day or week a second time.
void SkipDaysAlreadyBegun(DateTime now) {
    const DateTime latest = StoredTime::Load(kLatestStartKey).value_or(DateTime());
    const int daysBack = latest.DaysSince(now);
    const bool isBegun = daysBack >= 0 && daysBack <= kLongestSetBackDays;
    latestStart = isBegun ? latest : now;
    if (isBegun)
        ClockModel::isFirstAccessInDay = ClockModel::isFirstAccessInWeek = false;
    else if (daysBack < 0 && !IsNewWeek(latest.Date(), now))
        ClockModel::isFirstAccessInWeek = false;
}

int LoadSaleTimer(const char* key, std::int64_t minutes) {
    const int fullLength = SaturatingMultiply(Saturate(minutes), 60);
    if (ClockModel::isFirstAccessInDay)
        return fullLength;
    int saved = 0;
    SaveReader()(key, saved, fullLength);
    return std::max(0, Saturate(std::int64_t{saved} - ClockModel::timeElapsedOffline));
}

void SaveSaleTimer(const char* key, int secondsAtLoad) {
    Store::SetInt(key,
                  std::max(0, Saturate(std::int64_t{secondsAtLoad} - TimeManager::TimeElapsed())));
}

} // namespace

int ClockModel::DailyIndex() {
    return DateTime::Now().DaysSince(firstTimeAccess);
}

DateTime ClockModel::Today() {
    return std::max(DateTime::Now(), latestStart).Date();
}

void ClockModel::SetTimeRemainSaleOff(int seconds, bool isGold) {
    (isGold ? timeRemainSaleOffGold : timeRemainSaleOffDiamond) = seconds;
}

void ClockModel::SetTimeRemainSpin(const std::map<int, int>& secondsByPage) {
    timeRemainSpins = secondsByPage;
    PopupSpinShared::SaveTime();
    MainModel::SaveGame();
}

void ClockModel::LoadClocks() {
    const DateTime now = DateTime::Now();
    const SaveReader read;
    read(PLAYER_PREF_LAST_DAY_ACCESS, lastDayAccess, 1);
    read(PLAYER_PREF_LAST_TIME_ACCESS, lastTimeAccess, "0");
    read(PLAYER_PREF_FIRST_TIME_ACCESS, firstTimeAccess, std::to_string(now.ToFileTime()));
    SaveWriter()(PLAYER_PREF_FIRST_TIME_ACCESS, firstTimeAccess);

    currentDay = now.Day();
    timeElapsedOffline = Truncate(now.SecondsSince(DateTime::FromTicks(lastTimeAccess)));
    const bool isMonthLater = lastTimeAccess != 0 && timeElapsedOffline > kSecondsInShortMonth;
    isFirstAccessInDay =
        currentDay != lastDayAccess || isMonthLater || !Store::HasKey(PLAYER_PREF_LAST_DAY_ACCESS);
    isFirstAccessInWeek = IsNewWeek(LastStartDate(now), now);
    SkipDaysAlreadyBegun(now);
    LoadTimeRemainSaleOff();
}

void ClockModel::LoadTimeRemainSaleOff() {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    timeRemainSaleOffGold =
        LoadSaleTimer(PLAYER_PREF_TIME_REMAIN_SALE_OFF_GOLD, remote.timeSaleOffGold);
    timeRemainSaleOffDiamond =
        LoadSaleTimer(PLAYER_PREF_TIME_REMAIN_SALE_OFF_DIAMOND, remote.timeSaleOffDiamond);
}

void ClockModel::SaveClocks() {
    // The next run counts from this save, so the waits must be as of now in whatever scene.
    Cooldowns::CatchUpSpins();
    Cooldowns::CatchUpFreeRecruit();
    // The day of the load, so that playing past midnight does not use up the next day's resets.
    Store::SetInt(PLAYER_PREF_LAST_DAY_ACCESS, currentDay);
    StoredTime::Save(kLatestStartKey, latestStart);
    SaveWriter()(PLAYER_PREF_LAST_TIME_ACCESS, DateTime::Now().Ticks());
    SaveSaleTimer(PLAYER_PREF_TIME_REMAIN_SALE_OFF_GOLD, timeRemainSaleOffGold);
    SaveSaleTimer(PLAYER_PREF_TIME_REMAIN_SALE_OFF_DIAMOND, timeRemainSaleOffDiamond);
}

int TimeManager::TimeElapsed() {
    const DateTime now = DateTime::Now();
    if (!timeStartApplication)
        timeStartApplication = now;
    return Truncate(now.SecondsSince(*timeStartApplication));
}

} // namespace vex
