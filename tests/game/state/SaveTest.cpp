/*
 * Checks what the game writes to its store and what it makes of it at the next start, including
 * damaged, old or impossible values. Most tests change the model or write raw keys, restart, and
 * compare the static state of the model and the mission manager. A restart loads from the store,
 * and RestartAt also sets the clock, which decides whether a new day or week begins. Errors logged
 * while loading are collected and matched by the tests. Tests of the text formats and of the
 * messages about failed saving need no game.
 */
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/storage/Store.h"
#include "game/state/MissionManager.h"
#include "game/state/SaveTrouble.h"
#include "game/state/save/DateExtensions.h"
#include "game/state/save/KeyValueStoreExtension.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <sqlite3.h>

namespace vex {

namespace {

using M = MainModel;
using testing::ElementsAre;
using testing::HasSubstr;
using SaveTest = GameTest;

// Reads a text and writes it again. An equal result shows that nothing was lost, and a text that
// can't be read comes out as the decoder's exception.
template <class T>
std::string Rewritten(std::string_view text) {
    T value{};
    SaveText::Decode(text, value);
    return SaveText::Encode(value);
}

TEST(SaveTextTest, KeepsEachFormExactly) {
    // Empty items are kept at their places, and so is the empty name in the next line. Dropping
    // them would change the saved text.
    EXPECT_EQ(Rewritten<NumberList>(",3,,4"), ",3,,4");
    EXPECT_EQ(Rewritten<Counts>(":0;Thor:5;Archer:-1"), ":0;Thor:5;Archer:-1");
    EXPECT_EQ(Rewritten<Counts>(""), "");
    // A list of counts may repeat a name, while the map form refuses the same text in the next
    // test.
    EXPECT_EQ(Rewritten<CountList>("Orc:1;Orc:2"), "Orc:1;Orc:2");
    // The last semicolon may be missing when read and is added when written. Level 5 keeps its
    // place with no troops.
    EXPECT_EQ(Rewritten<ArmiesByLevel>("-1|Archer:1;Archer:2/5|"), "-1|Archer:1;Archer:2;/5|");
    // The extra parentheses keep the comma of the map type from splitting the macro's arguments.
    EXPECT_EQ((Rewritten<std::map<int, int>>(R"({"0": 60, "2": 0})")), R"({"0":60,"2":0})");
}

TEST(SaveTextTest, RefusesWhatNoWriterMakes) {
    // Refused are a name without a count, a semicolon at the end, a count that is no number, a
    // repeated name, and a count beyond the range of an int.
    for (const char* text : {"Orc", "Orc:1;", "Orc:x", "Orc:1;Orc:2", "Orc:3000000000"})
        EXPECT_THROW(Rewritten<Counts>(text), DataError) << text;
    for (const char* text : {"5", "x|", "5|Orc"})
        EXPECT_THROW(Rewritten<ArmiesByLevel>(text), DataError) << text;
}

TEST(SaveTroubleTest, TellsAsSavingFailsAgainAfterAWhileAndNothingOnceItWorks) {
    constexpr double later = SaveTrouble::kRepeatSeconds;
    const std::string full = "Your progress can't be saved: the disk is full.";
    // The failure at 10 is told. One second before the wait is over nothing is said, not even for
    // another reason, and at the end of the wait the message comes again. The success at 11 +
    // later clears the wait, so the failure one second after it is told at once.
    const struct {
        const char* reason;
        double now;
        std::optional<std::string> told;
    } flushes[] = {
        {"", 0, {}},
        {"the disk is full", 10, full},
        {"the disk is full", 10 + later - 1, {}},
        {"the save file is read-only", 10 + later - 1, {}},
        {"the disk is full", 10 + later, full},
        {"", 11 + later, {}},
        {"the disk is full", 12 + later, full},
    };
    // One object takes all the flushes in turn, because each answer depends on those before it.
    SaveTrouble trouble;
    for (const auto& flush : flushes)
        EXPECT_EQ(trouble.AfterFlush(flush.reason, flush.now), flush.told) << flush.now;

    EXPECT_EQ(SaveTrouble::AfterLoad(""), std::nullopt);
    // The message names the file without its folder.
    EXPECT_EQ(SaveTrouble::AfterLoad("/home/ada/vexmarch/save.sqlite.damaged-2"),
              "Your save was damaged. It is kept beside the new one as save.sqlite.damaged-2, and "
              "a new game begins.");
}

TEST_F(SaveTest, OnlyTheFirstDayOfAMonthFollowsTheDateGiven) {
    // The clock stands in a leap year, which tells the two functions apart: the first gives July
    // 2030 from its argument, the last ignores the argument and gives 29 February 2032. Both write
    // the month first.
    RestartAt("2032-02-10");
    EXPECT_EQ(DateExtensions::FirstDayOfMonth(DateTime::FromDate(2030, 7, 9)), "07/01/2030");
    EXPECT_EQ(DateExtensions::LastDayOfMonth(DateTime::FromDate(2030, 7, 9)), "02/29/2032");
}

TEST_F(SaveTest, AFirstStartSavesTheDefaultsUnderTheirKeys) {
    EXPECT_TRUE(M::isFirstTimeOpenGame);
    // This key is there before the first SaveGame, so it is written during the start itself.
    EXPECT_TRUE(Store::HasKey("first-time-access"));
    M::SaveGame();

    // The game starts at noon on 12 March 2030: 12 is the day of the month, and the last access
    // counts steps of 100 nanoseconds from the year 1. The sales last 720 minutes, stored as
    // seconds. The camp's text has 14 commas for its 15 slots. The flag for a first start is
    // already stored as 0, although it is still true in memory.
    const std::pair<const char*, Store::Value> expected[] = {
        {"user-coin", 1000},
        {"map-level", 0},
        {"attempt-boss-turn-left", 2},
        {"time-remain-free-recruit", 0},
        {"show-rating-count", -1},
        {"login-index", -1},
        {"first-time-open-game", 0},
        {"last-day-access", 12},
        {"time-remain-sale-off-gold", 720 * 60},
        {"player-power", 0.0},
        {"camp", "SwordMan-1,,,,,,SwordMan-1,,,,SwordMan-1,,,,"},
        {"barrack", ""},
        {"hero", "None"},
        {"units-unlocked", "SwordMan:1"},
        {"bosses-current-hp", ":0"},
        {"time-remain-spins", "{}"},
        {"PLAYER_PROFILE_RECORD_LEVEL_LOSE", "0:0"},
        {"auto-gen-level-troops-list", "-1|Archer:1;Archer:2;"},
        {"last-time-access", "640351440000000000"},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(Store::Get(key), value) << key;
    // No offers have been drawn, so the key is absent instead of empty.
    EXPECT_FALSE(Store::HasKey("list-item-offer"));
}

/// The key and the column type of every row of a save file, read past the store.
std::map<std::string, std::string> RowsOf(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* file = nullptr;
    // Opened read-only, so a missing file is not created. The map then stays empty and the
    // comparison in the test fails.
    if (sqlite3_open_v2(path.c_str(), &file, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        sqlite3_exec(
            file, "SELECT key, typeof(value) FROM store",
            [](void* found, int, char** row, char**) {
                // SQLite passes the map through as a plain pointer, so it has to be cast back to
                // its own type.
                static_cast<decltype(rows)*>(found)->emplace(row[0], row[1]);
                // Any other result would stop the query after this row.
                return 0;
            },
            &rows, nullptr);
    // SQLite can hand out a handle even when opening fails, so it is closed in either case.
    sqlite3_close(file);
    return rows;
}

TEST_F(SaveTest, TheFileHoldsEverySavedKeyInItsOwnForm) {
    // The whole list of saved keys by column type. The test compares complete maps, so a key that
    // is added, dropped or stored as another type fails until this table agrees.
    const std::pair<const char*, std::vector<const char*>> columns[] = {
        {"integer",
         {"last-day-access",
          "time-remain-free-recruit",
          "last-day-open-shop-offer",
          "map-level",
          "boss-level",
          "user-coin",
          "user-diamond",
          "is-vip",
          "is-rated-5",
          "is-remove-ads",
          "is-enable-speed-mode",
          "is-unlock-premium-pass",
          "first-time-open-idle-reward",
          "first-time-open-unit-pack",
          "first-time-open-barrack",
          "first-time-open-game",
          "is-first-time-show-skill",
          "attendance-day",
          "checked-in",
          "key-count",
          "free-count-special-chest",
          "attempt-boss-turn-left",
          "open-pack-bronze-num-time",
          "open-pack-silver-num-time",
          "open-pack-gold-num-time",
          "free-count-shop-gold",
          "free-count-shop-diamond",
          "free-shop-troop",
          "sound-setting",
          "music-setting",
          "vibra-setting",
          "feature-unlock",
          "is-unlock-barrack",
          "n-time-get-reward-without-watch-ads-in-day",
          "n-consecutive-lose-time",
          "is-pick-up-key",
          "time-remain-sale-off-gold",
          "time-remain-sale-off-diamond",
          "show-rating-count",
          "maximum-gold",
          "map-level-tower-hero",
          "current-skin",
          "spin-page-introduced",
          "login-index",
          "mission-exp",
          "mission-level",
          "mission-vip-claimed"}},
        {"real", {"player-power"}},
        {"text",
         {"last-time-access",
          "latest-day-access",
          "time-remain-spins",
          "first-time-access",
          "extra-slots",
          "camp",
          "barrack",
          "hero",
          "auto-gen-level-troops-list",
          "auto-gen-level-troops-list-new",
          "units-unlocked",
          "units-unlocked-reward-status",
          "hero-unlocked",
          "hero-unlocked-reward-status",
          "PLAYER_PROFILE_RECORD_LEVEL_LOSE",
          "player-profile-level-progress-claim",
          "bosses-current-hp",
          "bosses-current-stage",
          "saved-unit-rewards-ingame",
          "level-save-power",
          "mission-daily-stats",
          "mission-weekly-stats",
          "mission-daily-claimed",
          "mission-weekly-claimed",
          "mission-reward-free-received",
          "mission-reward-golden-received"}},
    };
    std::map<std::string, std::string> expected;
    for (const auto& [column, keys] : columns)
        for (const char* key : keys)
            expected.emplace(key, column);

    const TempFolder folder;
    Store::Open(folder.PathOf("save.sqlite"));
    // Restarted after the file is opened, so that the state belongs to the new, empty store.
    Restart();
    M::SaveGame();
    // Reading the file goes past the store, so the writes still under way have to reach it first.
    Store::WaitForWrites();
    EXPECT_EQ(RowsOf(folder.PathOf("save.sqlite")), expected);
    // Closed before the temporary folder goes out of scope, so that no open file is left in it.
    Store::Close();
}

TEST_F(SaveTest, ARestartOnTheSameDayKeepsEverything) {
    M::UpdateCampData(2, UnitClass::Witch, 7);
    M::AddUnitToBarrack(Troop("Orc-3"));
    M::SetHero(HeroClass::Luna);
    M::UpdateSkin(SkinType::Jinglet);
    M::SetListItemOffer({{3, Troop("Ninja-2")}});
    M::SetLastDayOpenShopOffer();
    M::ConfirmClaimReward(5);
    M::CheckIn();
    M::oldPlayerPower = 4.125f;
    MissionManager::ClaimMissionReward(3, "daily", 10);
    M::SetTimeRemainSpin({{1, 90}});
    // The leading comma is an empty item, which this form of list keeps.
    EXPECT_EQ(Store::GetString("mission-daily-claimed"), ",3");

    // One hour after the start and still the same day, so nothing may be reset.
    RestartAt("2030-03-12T13:00:00");
    EXPECT_FALSE(M::isFirstAccessInDay || M::isFirstTimeOpenGame);
    EXPECT_EQ(M::campData[2], Troop("Witch-7"));
    EXPECT_THAT(M::barrackData, ElementsAre(Troop("Orc-3")));
    EXPECT_EQ(M::heroData, HeroClass::Luna);
    EXPECT_EQ(M::currentSkinType, SkinType::Jinglet);
    EXPECT_EQ(M::listItemOffer.value().at(0).ToString(), "3-Ninja-2");
    EXPECT_TRUE(M::CheckCurrentLevelProgressClaim(5) && M::checkedIn);
    // 4.125 is exact in binary, so a plain comparison holds after the trip through the store.
    EXPECT_EQ(M::oldPlayerPower, 4.125f);
    EXPECT_EQ(M::timeRemainSpins.at(1), 90);
    // The hour spent offline counts: 12 hours less one leaves 11.
    EXPECT_EQ(M::timeRemainSaleOffGold, 11 * 3600);
}

TEST_F(SaveTest, ANewDayResetsTheDaysItemsButNotTheWeeks) {
    M::CheckIn();
    M::CountGetFreeGoldInShop();
    M::GetFreeTroopInShop();
    M::SetListItemOffer({{3, Troop("Ninja-2")}});
    M::SetLastDayOpenShopOffer();
    MissionManager::DoMission("merge", 4);
    M::SaveGame();

    // One second past midnight, from Tuesday to Wednesday, so the day is new but the week is not.
    // The sale is back at its full 12 hours instead of having run out overnight.
    RestartAt("2030-03-13T00:00:01");
    EXPECT_FALSE(M::checkedIn || M::listItemOffer);
    // The check-in of the day before moves the attendance on by one day.
    EXPECT_EQ(M::attendanceDay, 1);
    EXPECT_EQ(M::freeCountShopGold, 0);
    EXPECT_EQ(M::freeShopTroop, 1);
    EXPECT_EQ(M::DailyIndex(), 1);
    EXPECT_EQ(M::timeRemainSaleOffDiamond, 720 * 60);
    EXPECT_EQ(MissionManager::missionDailyStats.Get("merge"), 0);
    EXPECT_EQ(MissionManager::missionWeeklyStats.Get("merge"), 4);

    // The second start falls on the same day and resets nothing, so offers left in the store would
    // show up again here.
    M::SaveGame();
    RestartAt("2030-03-13T08:00:00");
    EXPECT_FALSE(M::listItemOffer) << "yesterday's offers came back";
}

TEST_F(SaveTest, TellsNewDaysAndWeeksAcrossMonths) {
    // Weeks begin on Sunday. The pair from 12 February to 12 March has the same day of the month,
    // so comparing that number alone would miss the new day. A clock set back begins neither a day
    // nor a week.
    const struct {
        const char* last;
        const char* now;
        bool newDay, newWeek;
    } cases[] = {
        {"2030-03-13", "2030-03-16", true, false}, // Wednesday to Saturday
        {"2030-03-13", "2030-03-17", true, true},  // to Sunday
        {"2030-03-13", "2030-03-21", true, true},
        {"2030-03-13", "2030-03-11", false, false}, // set back to Monday
        {"2030-03-31", "2030-04-03", true, false},  // Sunday to Wednesday; April has no 31st
        {"2030-05-31", "2030-06-02", true, true},   // Friday to Sunday
        {"2030-12-30", "2031-01-02", true, false},
        {"2030-02-12", "2030-03-12", true, true},
        {"2030-03-12", "2030-03-12T23:59:59", false, false},
    };
    for (const auto& [last, now, newDay, newWeek] : cases) {
        // Each pair starts from an empty store, or the dates of the pair before would decide the
        // result.
        Store::DeleteAll();
        RestartAt(last);
        M::SaveGame();
        RestartAt(now);
        EXPECT_EQ(M::isFirstAccessInDay, newDay) << last << " to " << now;
        EXPECT_EQ(M::isFirstAccessInWeek, newWeek) << last << " to " << now;
    }

    // With nothing stored there is no last access to compare with, and the first start counts as a
    // new day.
    Store::DeleteAll();
    RestartAt("2030-04-01");
    EXPECT_TRUE(M::isFirstAccessInDay);
}

TEST_F(SaveTest, AClockSetBackBeginsNoDayOrWeekTwice) {
    // The rows build on each other, starting from Tuesday 12 March. After the 18th has been seen,
    // going back to the 16th and forth again begins nothing. The jump from the 19th to the 5th is
    // too far for that: days are counted anew from there, but no new week begins.
    const struct {
        const char* date;
        bool newDay, newWeek;
    } starts[] = {
        {"2030-03-18", true, true},   // a Monday
        {"2030-03-16", false, false}, // back to Saturday
        {"2030-03-18", false, false}, // and forth again
        {"2030-03-16", false, false}, // back once more
        {"2030-03-19", true, false},  // Tuesday, in the week that has begun
        {"2030-03-05", true, false},  // so far back that the clock must have been wrong
        {"2030-03-06", true, false},  // and life goes on from there
    };
    M::SaveGame();
    for (const auto& [date, newDay, newWeek] : starts) {
        RestartAt(date);
        EXPECT_EQ(M::isFirstAccessInDay, newDay) << date;
        EXPECT_EQ(M::isFirstAccessInWeek, newWeek) << date;
        // Saves this start, so that the next row is compared with it.
        M::SaveGame();
    }
}

TEST_F(SaveTest, PlayingPastMidnightDoesNotUseUpTheNextDay) {
    RestartAt("2030-08-31T23:00:00"); // a Saturday
    // Two hours on it is one o'clock on Sunday, a new day and a new week. The product of 7.2
    // billion microseconds does not fit an int, hence the 64-bit factor.
    WallClock::Set(WallClock::UnixMicroseconds() + std::int64_t{7200} * 1'000'000);
    M::SaveGame();
    RestartAt("2030-09-01T09:00:00");
    // The save after midnight must not count as Sunday's access, or the player would lose the
    // rewards of that day.
    EXPECT_TRUE(M::isFirstAccessInDay && M::isFirstAccessInWeek);
}

TEST_F(SaveTest, AnUnreadableValueCostsOnlyItself) {
    // A good value beside the bad ones, to show in every round that the rest of the save is still
    // read.
    Store::SetInt("user-coin", 77);
    for (const char* key :
         {"units-unlocked", "saved-unit-rewards-ingame", "auto-gen-level-troops-list",
          "time-remain-spins", "last-time-access", "first-time-access", "key-count"}) {
        Store::SetString(key, "rubbish");
        Restart();
        ExpectErrors({fmt::format("\"{}\": passing over \"rubbish\"", key)});
        EXPECT_EQ(M::totalGold, 77);
        // The default comes back where the list of unlocked troops itself was unreadable.
        EXPECT_EQ(M::unitsUnlocked.Get("SwordMan"), 1);
        // Saving replaces the bad text, so that the next round deals with its own key alone.
        M::SaveGame();
    }
}

TEST_F(SaveTest, AHugeOrDamagedValueIsQuotedShortAndPrintable) {
    // A control character, a byte that is not valid UTF-8, and a mebibyte of sevens.
    const std::string bad = "\x01\xff" + std::string(1 << 20, '7');
    for (const char* key :
         {"units-unlocked", "camp", "barrack", "time-remain-spins", "key-count", "player-power"}) {
        Store::SetString(key, bad);
        Restart();
        const std::vector<std::string> errors = Log::TakeErrors();
        // Checked first, because the loop below would pass without a single error to look at.
        EXPECT_FALSE(errors.empty()) << key;
        for (const std::string& error : errors) {
            EXPECT_LT(error.size(), 300u) << key;
            EXPECT_THAT(error, HasSubstr(R"("\x01\xff777)")) << key;
        }
        M::SaveGame();
    }
}

TEST_F(SaveTest, UnknownTroopsAreLeftOut) {
    // Orge is read as Orc. The unknown Dragon leaves its slot empty and is reported, Null means an
    // empty slot and is not, and level 15 is lowered to 10.
    Store::SetString("camp", "Orge-2,Dragon-1,Null-1,Archer-15");
    Store::SetString("barrack", "Archer-1,Elf-2,Null,Orc-1");
    Store::SetString("hero", "Nobody");
    Restart();
    ExpectErrors({"Dragon-1", "Elf-2"});
    TroopList camp{Troop("Orc-2"), nullptr, nullptr, Troop("Archer-10")};
    // The rest of the 15 slots are empty, and the comparison covers them too.
    camp.resize(15);
    EXPECT_EQ(M::campData, camp);
    // The unknown and empty entries are left out altogether instead of leaving gaps, and the rest
    // are put in order of rank.
    EXPECT_THAT(M::barrackData, ElementsAre(Troop("Orc-1"), Troop("Archer-1")));
    // An unknown hero is replaced by the default one.
    EXPECT_EQ(M::heroData, HeroClass::Evan);
}

TEST_F(SaveTest, OneBadOfferDropsThemAll) {
    // Offers hold for one day. Both keys have to name today, one by the day of the month and the
    // other by the day of the year, or the offers would not be read at all.
    Store::SetInt("last-day-access", DateTime::Now().Day());
    Store::SetInt("last-day-open-shop-offer", DateTime::Now().DayOfYear());
    // An offer without a level, one whose number is no number, and one with an unknown troop. Each
    // follows a good offer, which is dropped with it.
    for (const std::string bad : {"2-Orc", "x-Orc-1", "2-Dragon-1"}) {
        Store::SetString("list-item-offer", "1-Archer-1," + bad);
        Restart();
        ExpectErrors({"Format String Offer Config is invalid", bad});
        EXPECT_FALSE(M::listItemOffer);
    }
}

TEST_F(SaveTest, StoredIndicesStayInsideTheirTables) {
    for (const char* key : {"map-level", "boss-level", "attendance-day", "map-level-tower-hero"})
        Store::SetInt(key, -4);
    Restart();
    EXPECT_THAT((std::array{M::level, M::bossLevel, M::attendanceDay, M::levelTH}),
                testing::Each(0));

    // The attendance goes back to 0 when it is too high, while the tower level is held at the last
    // row of its table.
    Store::SetInt("attendance-day", 7);
    Store::SetInt("map-level-tower-hero", 9999);
    Restart();
    EXPECT_EQ(M::attendanceDay, 0);
    EXPECT_EQ(M::levelPlaying, M::levelConfig.Count() - 1);
    // Passing the last level must not move the index beyond the table.
    M::PassLevelBonus();
    EXPECT_EQ(M::levelTH, M::levelConfig.Count() - 1);
    EXPECT_EQ(M::backgroundIndex, 1);
}

TEST_F(SaveTest, NoStoredValueMeansDebtOrACampWithoutSlots) {
    for (const char* key : {"user-coin", "user-diamond", "key-count", "attempt-boss-turn-left"})
        Store::SetInt(key, -4);
    // None of these is a usable slot: -1 is too low, x is no number, and 15 is one past the last
    // of 15. The nine usual slots stay.
    Store::SetString("extra-slots", "-1,x,15");
    Store::SetString("hero-unlocked", "Evan:-3;Blaze:0;Luna:4");
    Restart();
    EXPECT_THAT((std::array{M::totalGold, M::totalDiamond, M::keyCount, M::attemptBossTurnLeft}),
                testing::Each(0));
    EXPECT_EQ(M::activeSlots.size(), 9u);
    // A hero listed as unlocked counts at least once, so -3 and 0 become 1, and the valid 4 stays.
    EXPECT_EQ(M::heroUnlocked, (Counts{{"Evan", 1}, {"Blaze", 1}, {"Luna", 4}}));
}

TEST_F(SaveTest, LoadingAgainKeepsTheMilestonesClaimable) {
    // The game has already been loaded once by the fixture. A second load has to leave the
    // milestones in a state in which one can still be claimed.
    M::LoadGame();
    M::ConfirmClaimReward(10);
    EXPECT_TRUE(M::CheckCurrentLevelProgressClaim(10));
}

TEST_F(SaveTest, ThePassLevelAndTheSkinStayAmongThoseThatExist) {
    // The pass level is moved to the nearer end of 0 to 20. A skin has no nearest value, so both
    // bad numbers give the default one.
    for (const auto& [stored, level] : {std::pair(-3, 0), {99, 20}}) {
        Store::SetInt("mission-level", stored);
        Store::SetInt("current-skin", stored);
        Restart();
        EXPECT_EQ(MissionManager::missionLevel, level);
        EXPECT_EQ(M::currentSkinType, SkinType::Default);
    }
}

TEST_F(SaveTest, TroopsBeyondTheCampsSlotsJoinTheBarrack) {
    // Fifteen commas fill slots 0 to 14 with nothing, so Orc-1 stands at 15 and Witch-4 at 17,
    // both outside the camp. They join the Archer-2 in the barrack, ranked by level first.
    Store::SetString("camp", std::string(15, ',') + "Orc-1,,Witch-4");
    Store::SetString("barrack", "Archer-2");
    Restart();
    EXPECT_EQ(M::campData, TroopList(15));
    EXPECT_THAT(M::barrackData, ElementsAre(Troop("Witch-4"), Troop("Archer-2"), Troop("Orc-1")));
}

TEST_F(SaveTest, LoadingTheCatalogueAgainKeepsTheCampsTroops) {
    // Reading the troop catalogue a second time must not empty the camp that was filled from the
    // first.
    M::LoadUnitConfig();
    EXPECT_EQ(M::campData[0], Troop("SwordMan-1"));
}

TEST_F(SaveTest, ASaleRunsDownInPlayAndOfflineAndGrowsWhenTheClockIsSetBack) {
    // The flag picks the sale: true is gold, false is diamonds.
    M::SetTimeRemainSaleOff(100, true);
    M::SetTimeRemainSaleOff(10, false);
    M::SaveGame();
    // After 30 seconds gold has 100 - 30 = 70 left. The 10 for diamonds stop at 0 instead of going
    // below, and the default of -1 in that check tells a missing key from a stored 0.
    WallClock::Set(WallClock::UnixMicroseconds() + 30'000'000);
    M::SaveGame();
    EXPECT_EQ(Store::GetInt("time-remain-sale-off-gold"), 70);
    EXPECT_EQ(Store::GetInt("time-remain-sale-off-diamond", -1), 0);
    RestartAt("2030-03-12T12:00:50");
    // The last save was at 12:00:30, so 20 more seconds offline leave 50.
    EXPECT_EQ(M::timeRemainSaleOffGold, 50);
    RestartAt("2030-03-12T11:00:30");
    // The clock goes back by 3620 seconds, from 12:00:50 to 11:00:30, and the same difference is
    // added: 50 + 3620 = 3670.
    EXPECT_EQ(M::timeRemainSaleOffGold, 3670);
}

TEST_F(SaveTest, ADirectReadFallsBackOnlyForAnAbsentKey) {
    using namespace KeyValueStoreExtension;
    // The key is absent, so the default is parsed and then stored. The next line reads it back in
    // another form.
    SetDictionary("map", GetDictionary("map", "Thor:5"));
    EXPECT_EQ(GetTupleList("map", ""), (CountList{{"Thor", 5}}));
    // An absent list with an empty default gives one empty item, not an empty list.
    EXPECT_THAT(GetListString("list", ""), ElementsAre(""));
    // The key is present but its text has no level part, so reading it throws instead of using the
    // default.
    EXPECT_THROW(GetTupleForAutoGen("map", ""), DataError);
}

TEST_F(SaveTest, TheScreensShapeOrSizeMakesATablet) {
    // At 440 dots per inch the two functions give opposite answers, and both change when the
    // screen is turned. At 96 the same pixels measure about 23 inches across the diagonal instead
    // of 5, and both say yes.
    const std::tuple<Vec2, float, bool, bool> cases[] = {{{1080, 1920}, 440, false, true},
                                                         {{1920, 1080}, 440, true, false},
                                                         {{1920, 1080}, 96, true, true}};
    for (const auto& [size, dpi, isTablet, isTabletScreen] : cases) {
        Screen::SetSize(size);
        Screen::SetDpi(dpi);
        EXPECT_EQ(M::IsTablet(), isTablet) << size.x << " at " << dpi;
        EXPECT_EQ(M::IsTabletScreen(), isTabletScreen) << size.x << " at " << dpi;
    }
}

} // namespace

} // namespace vex
