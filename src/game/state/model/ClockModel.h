#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/RunValue.h"

#include <map>

namespace vex {

/// The part of `MainModel` that knows how much time has passed. What the load decides holds for
/// the whole run, even past midnight.
struct ClockModel {
    /// Days of the month: of this start, and of the start that saved last.
    static inline int& currentDay = RunValue(0);
    static inline int& lastDayAccess = RunValue(0);
    /// The ticks of the last save before this start; 0 when there was none.
    static inline std::int64_t& lastTimeAccess = RunValue(0);
    /// Seconds from then to the load; negative when the clock was set back.
    static inline int& timeElapsedOffline = RunValue(0);
    static inline DateTime& firstTimeAccess = RunValue();
    static inline bool& isFirstAccessInDay = RunValue(false);
    static inline bool& isFirstAccessInWeek = RunValue(false);

    /// Seconds left of the shop's sales at the load. They do not count down in memory.
    static inline int& timeRemainSaleOffGold = RunValue(0);
    static inline int& timeRemainSaleOffDiamond = RunValue(0);
    /// Seconds left until each page of the lucky spin, and the recruit camp, is free again.
    static inline std::map<int, int>& timeRemainSpins = RunValue();
    static inline int& timeRemainFreeRecruit = RunValue(0);

    /// Days since the very first start, which is day 0.
    static int DailyIndex();
    /// The date by the game's own count of days: today's, or that of the latest start when a clock
    /// set back puts today before it.
    static DateTime Today();
    /// Of the gold sale, or else of the diamond sale.
    static void SetTimeRemainSaleOff(int seconds, bool isGold);
    static void SetTimeRemainFreeRecruit(int seconds) { timeRemainFreeRecruit = seconds; }
    /// Also saves the game.
    static void SetTimeRemainSpin(const std::map<int, int>& secondsByPage);

protected:
    static void LoadClocks();
    static void LoadTimeRemainSaleOff();
    static void SaveClocks();
};

/// How long the game has been running.
struct TimeManager {
    /// When it was first asked.
    static inline std::optional<DateTime>& timeStartApplication = RunValue();

    /// Whole seconds by the wall clock.
    static int TimeElapsed();
};

} // namespace vex
