/*
 * Runs the wait for a boss attempt on the wall clock, from a start and a length kept as text in
 * the store. Because the remainder is worked out anew at each call, time spent outside the game
 * counts too.
 */
#include "game/home/countdown/BossAttempts.h"

#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

#include <fmt/core.h>

#include <algorithm>

namespace vex::BossAttempts {

namespace {

constexpr char kStartKey[] = "attempt-boss-start-cd-time";
constexpr char kDurationKey[] = "attempt-boss-current-cd-time";

double UnixSeconds() {
    return static_cast<double>(WallClock::UnixMicroseconds()) / 1e6;
}

double Start() {
    // Without a stored start the wait counts as starting now, so nothing of it has passed.
    return ParseDouble(Store::GetString(kStartKey)).value_or(UnixSeconds());
}

double Duration() {
    const auto hours = static_cast<double>(MainModel::remoteConfigValue.timeRefreshBossAttempt);
    return ParseDouble(Store::GetString(kDurationKey)).value_or(hours * 3600);
}

std::string RemainingText() {
    const int seconds = std::max(0, Truncate(RefillRemaining()));
    // 3725 seconds read "1:02:05". A wait that is over reads "0:00:00", not a negative time.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

void StartRefill() {
    // `Start` and `Duration` give back stored values if there are any, so a running wait is
    // written again unchanged.
    Store::SetString(kStartKey, fmt::format("{}", Start()));
    Store::SetString(kDurationKey, fmt::format("{}", Duration()));
    Store::Flush();
}

double RefillRemaining() {
    // A clock set back makes the wait no longer than it began.
    const double duration = Duration();
    // With a length of 3600 and a clock set back by 100, the difference is 3700 and the result
    // 3600. Once the wait is over the result falls below zero.
    return std::min(duration, duration - (UnixSeconds() - Start()));
}

void FinishRefill() {
    // First, so that the save which holds the attempt no longer holds the wait that earned it.
    Store::DeleteKey(kStartKey);
    Store::DeleteKey(kDurationKey);
    MainController::UpdateAttemptBossFightCount(1);
}

std::string ButtonText() {
    const int count = MainModel::attemptBossTurnLeft;
    return count > 0 ? fmt::format("{} attempt(s) left", count) : RemainingText() + " Left";
}

std::string PopupText() {
    return MainModel::attemptBossTurnLeft > 0 ? "You got " + ButtonText()
                                              : RemainingText() + "\nUntil Next Attempt refresh";
}

} // namespace vex::BossAttempts
