/*
 * Checks the waits of the home screen, and the mine's earnings, against a wall clock that the
 * tests set themselves. Skip moves that clock alone, RunSeconds lets the game run, and RestartAt
 * starts the game again at a given time. The remaining seconds live in the model or the store,
 * while a spawned label counts them down and shows them, so the tests look at both sides.
 */
#include "engine/core/Time.h"
#include "game/home/countdown/BossAttempts.h"
#include "game/home/countdown/CountTimeFreeRecruit.h"
#include "game/home/countdown/CountTimeSpin.h"
#include "game/home/mine/IdleMine.h"
#include "support/HomeTest.h"

namespace vex {
namespace {

class CountdownTest : public HomeTest {
protected:
    /// Moves the wall clock without running a frame.
    static void Skip(std::int64_t seconds) {
        // Takes negative seconds too, which set the clock back.
        WallClock::Set(WallClock::UnixMicroseconds() + seconds * 1'000'000);
    }
    static Node& SpawnLabel(const std::string& component) {
        return Spawn(R"({"name": "wait", "Label": {}, ")" + component +
                     R"(": {"textCount": "."}})");
    }
};

TEST_F(CountdownTest, ASpinWaitCountsHiddenAndPausedTimeExactlyOnce) {
    Node& label = SpawnLabel("CountTimeSpin");
    // A second counter for the same waits: if both took their seconds off, the wait would run
    // twice as fast.
    SpawnLabel("CountTimeSpin");
    EXPECT_EQ(Text("wait"), "SPIN");
    label.Require<CountTimeSpin>().ResetSpinCD(1);
    RunSeconds(2.4f);
    EXPECT_EQ(Text("wait"), "00:04:58");

    label.SetActive(false);
    Skip(60);
    label.SetActive(true);
    EXPECT_EQ(Text("wait"), "00:03:58");

    World::ApplicationPause(true);
    Skip(100);
    World::ApplicationPause(false);
    RunSeconds(1);
    EXPECT_EQ(Text("wait"), "00:02:17");
    // The wait starts at 300 seconds. 2 pass in view, 60 hidden, 100 paused and 1 more in view,
    // which leaves 137.
    EXPECT_EQ(MainModel::timeRemainSpins.at(1), 137);
}

TEST_F(CountdownTest, ASpinWaitThatEndedOfflineIsOverForTheModelToo) {
    MainModel::SetTimeRemainSpin({{0, 60}, {1, 7200}, {2, 7200}});
    RestartAt("2030-03-12T12:10:00");
    Settle(45);
    Arrive();
    EXPECT_EQ(Text("btn-spin/label"), "SPIN");
    EXPECT_TRUE(Shows("btn-spin/icon-notice"));
    EXPECT_EQ(MainModel::timeRemainSpins.at(0), 0);
    // Ten minutes away take 600 from 7200, and one more second passes on the way to the home
    // screen.
    EXPECT_EQ(MainModel::timeRemainSpins.at(1), 6599);
}

TEST_F(CountdownTest, TheFreeRecruitGoesOnFromTheLastSave) {
    EXPECT_EQ(MainModel::timeRemainFreeRecruit, 120);
    UnitPackShared::SaveTime();
    MainModel::SaveGame();
    RestartAt("2030-03-12T12:00:50");
    Node& label = SpawnLabel("CountTimeFreeRecruit");
    // The game was saved at 12:00:00 with 120 seconds left, so 50 seconds later 70 remain.
    EXPECT_EQ(Text("wait"), "00:01:10");
    EXPECT_FALSE(UnitPackShared::isAvailable);

    Skip(70);
    RunSeconds(0.3f);
    EXPECT_EQ(Text("wait"), "Watch Ads Recruit");
    EXPECT_TRUE(UnitPackShared::isAvailable);

    label.Require<CountTimeFreeRecruit>().Reset();
    EXPECT_EQ(Text("wait"), "00:02:00");
    EXPECT_FALSE(UnitPackShared::isAvailable);
}

TEST_F(CountdownTest, TimeSpentAwayFromHomeCountsAfterQuittingThere) {
    UnitPackShared::SaveTime();
    MainModel::SetTimeRemainSpin({{0, 300}});
    Skip(40);
    MainModel::SaveGame();
    // A run that never gets home.
    RestartAt("2030-03-12T12:01:00");
    MainModel::SaveGame();
    RestartAt("2030-03-12T12:01:10");
    SpawnLabel("CountTimeSpin");
    SpawnLabel("CountTimeFreeRecruit");
    // Both waits lose the 70 seconds since 12:00:00, once. The saves at 12:00:40 and 12:01:00 must
    // neither swallow the time before them nor take it off twice.
    EXPECT_EQ(MainModel::timeRemainSpins.at(0), 230);
    EXPECT_EQ(MainModel::timeRemainFreeRecruit, 50);
}

TEST_F(CountdownTest, AClockSetBackLengthensNoWait) {
    SpawnLabel("CountTimeSpin").Require<CountTimeSpin>().ResetSpinCD(0);
    SpawnLabel("CountTimeFreeRecruit").Require<CountTimeFreeRecruit>().Reset();
    BossAttempts::StartRefill();
    // A plain difference of clock times would be a year below zero here and would add that year to
    // each wait.
    Skip(-365 * 24 * 3600);
    RunSeconds(1.1f);
    const struct {
        const char* wait;
        int left, full;
    } waits[] = {{"spin", MainModel::timeRemainSpins.at(0), 300},
                 {"free recruit", MainModel::timeRemainFreeRecruit, 120},
                 {"boss attempt", Truncate(BossAttempts::RefillRemaining()), 259200}};
    // The lower bound allows for the 1.1 seconds that ran, so a wait must also not end early.
    for (const auto& [wait, left, full] : waits) {
        EXPECT_LE(left, full) << wait;
        EXPECT_GE(left, full - 2) << wait;
    }
}

TEST_F(CountdownTest, AnUnreadableBossWaitStartsAfresh) {
    // "nan" and "inf" can be read as floating-point numbers, so a check that only asks whether the
    // text parses would let them through.
    for (const char* text : {"soon", "nan", "inf", ""}) {
        Store::SetString("attempt-boss-start-cd-time", text);
        Store::SetString("attempt-boss-current-cd-time", text);
        BossAttempts::StartRefill();
        Skip(2);
        EXPECT_EQ(BossAttempts::RefillRemaining(), 259198) << text;
        EXPECT_EQ(Store::GetString("attempt-boss-current-cd-time"), "259200");
    }
}

TEST_F(CountdownTest, TheMineEarnsInStepsUpToEightHours) {
    const DateTime start = DateTime::Now();
    // 720 an hour is 2 for each full ten seconds. 2:35:17 is 9317 seconds, or 931 steps, and pays
    // 1862. Eight hours are 2880 steps and pay 5760, which is the cap, and a last visit in the
    // future pays nothing.
    for (const auto& [seconds, gold] : {std::pair{-500, 0},
                                        {9, 0},
                                        {2 * 3600 + 35 * 60 + 17, 1862},
                                        {8 * 3600 - 5, 5758},
                                        {12 * 3600, 5760}})
        EXPECT_EQ(IdleMine::Collectable(720, start.AddSeconds(-seconds)), gold) << seconds;

    Store::SetString(IdleMine::kGoldKey, "03/12/2030 10:00:00");
    EXPECT_EQ(IdleMine::GetDataAnim(), "idle_full");
    Skip(8 * 3600);
    EXPECT_EQ(IdleMine::GetDataAnim(), "idle_max");
    Store::SetString(IdleMine::kGoldKey, "yesterday");
    EXPECT_EQ(IdleMine::GetDataAnim(), "idle");
}

TEST_F(CountdownTest, AFullMineAsksForAVisitAtMostEveryHalfHour) {
    Settle(4);
    IdleMine::SetLastCollected(IdleMine::kGoldKey, DateTime::Now().AddDays(-1));
    // A time that can't be read must not hold the reminder back.
    Store::SetString("idle-reward-last-time-open-popup", "never");
    Arrive();
    EXPECT_TRUE(Shows("btn-idle/reminder"));

    Tap("btn-idle");
    EXPECT_FALSE(Shows("btn-idle/reminder"));
    Skip(29 * 60);
    EXPECT_FALSE(IdleMine::NeedsReminder());
    // 29 minutes and 61 seconds make 30:01, just past the half hour since the tap.
    Skip(61);
    EXPECT_TRUE(IdleMine::NeedsReminder());
}

} // namespace
} // namespace vex
