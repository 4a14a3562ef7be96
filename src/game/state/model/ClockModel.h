#pragma once

#include "engine/core/DateTime.h"

#include <map>

namespace vex {

/// The part of `MainModel` that knows how much time has passed. What the load decides holds for
/// the whole run, even past midnight.
struct ClockModel {
    /// Days of the month: of this start, and of the start that saved last.
    static inline int currentDay = 0;
    static inline int lastDayAccess = 0;
    /// The ticks of the last save before this start; 0 when there was none.
    static inline std::int64_t lastTimeAccess = 0;
    /// Seconds from then to the load; negative when the clock was set back.
    static inline int timeElapsedOffline = 0;
    static inline DateTime firstTimeAccess;
    static inline bool isFirstAccessInDay = false;
    static inline bool isFirstAccessInWeek = false;

    /// Seconds left of the shop's sales at the load. They do not count down in memory.
    static inline int timeRemainSaleOffGold = 0;
    static inline int timeRemainSaleOffDiamond = 0;
    /// Seconds left until each page of the lucky spin, and the recruit camp, is free again.
    static inline std::map<int, int> timeRemainSpins;
    static inline int timeRemainFreeRecruit = 0;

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
    static inline std::optional<DateTime> timeStartApplication;

    /// Whole seconds by the wall clock.
    static int TimeElapsed();
};

} // namespace vex
