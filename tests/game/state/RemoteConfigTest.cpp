/*
 * Checks how remote values reach the model from a profile file, from a local HTTP server and from
 * the copies stored by earlier runs, and what happens to bad ones. The fixture writes the profile,
 * restarts the game, spawns the component that loads the values and plays frames until its
 * completion event has fired. Tests then read the model's values or the captured log. State in the
 * store outlives a restart within a test, so the order of runs matters there. The last test needs
 * none of this and works on a value object of its own.
 */
#include "game/state/RemoteConfig.h"

#include "engine/core/Flags.h"
#include "engine/core/Text.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "game/state/UnitRarityData.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <zlib.h>

#include <thread>

namespace vex {
namespace {

using namespace testing;

class RemoteValues : public GameTest {
protected:
    // The temporary folder is a member and so already exists when this body opens the profile in
    // it.
    RemoteValues() { Profile::Open(profile.Path()); }

    /// A new run, up to the moment before the service answers.
    void Launch() {
        World::Clear();
        Restart();
        // The count starts again for each launch, so Run can demand exactly one completion from
        // its own launch.
        completions = 0;
        Spawn(R"({"RemoteConfig": {}})");
    }

    // Plays one whole run with the given profile text. Without an argument the profile is an empty
    // object, so the values must come from somewhere else.
    void Run(const std::string& profileValues = "{}") {
        profile.Write("remote-config.json", profileValues);
        Launch();
        ASSERT_EQ(completions, 0);
        // The pause lets real time pass for an answer that comes over a socket. The limit of
        // 10,000 frames ends a run that does not complete, and the check after the loop then
        // fails.
        for (int frame = 0; frame < 10'000 && completions == 0; ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(completions, 1);
    }

    TempFolder profile;
    RemoteConfigValue& remote = MainModel::remoteConfigValue;
    int completions = 0;
    // Declared after the count it raises, so it is destroyed before it.
    Subscription counter =
        RemoteConfig::loadRemoteConfigComplete.Subscribe([this] { ++completions; });
};

TEST_F(RemoteValues, WithoutAnAnswerTheServiceDefaultsHoldAndOtherKeysAreEmpty) {
    Flags::Set("remote.fail", true);
    Run();
    EXPECT_EQ(remote.timeResetSpin, 120);
    EXPECT_EQ(remote.timeRefreshBossAttempt, 0);
    EXPECT_TRUE(remote.isNewGachaPrice);
    // The two lists differ: this one comes out with a single empty item, the next one with none.
    EXPECT_THAT(MainModel::levelsShowRating, ElementsAre(""));
    EXPECT_THAT(remote.winLevelsShowMysteryChest, IsEmpty());
    EXPECT_EQ(remote.showInAppRatingConfig.max, 3);
}

TEST_F(RemoteValues, TheProfileLiesOverTheShippedValues) {
    Run(R"({"LEVEL_SHOW_INTER": 9, "SHOW_BANNER": "false", "LEVEL_SHOW_INTER_FREQUENCY": "  ",
            "LEVEL_UNLOCK_TROOPS": " Archer-3,Witch-12 ",
            "SET_GEM_TO_CHEST_SHOP": {"novice": {"x1": 99, "later": 1}}})");
    // Keys named in the profile win, and the interval below keeps 180 because the profile does not
    // name it. A text of blanks gives an empty list.
    EXPECT_EQ(remote.levelShowInter, 9);
    EXPECT_EQ(remote.timeShowInter, 180);
    EXPECT_FALSE(remote.isShowBanner);
    EXPECT_THAT(remote.levelsShowInterFrequency, IsEmpty());
    // Blanks around the text are dropped. The names are kept twice, in lower case for this map and
    // as written for the raw one.
    EXPECT_THAT(remote.levelUnlockTroops, ElementsAre(Pair("archer", 3), Pair("witch", 12)));
    EXPECT_THAT(remote.levelUnlockTroopsRaw, ElementsAre(Pair("Archer", 3), Pair("Witch", 12)));
    // The new game is still below level 3, so the gate just loaded has already taken the Archer
    // out of the draw.
    EXPECT_THAT(UnitRarityData::OpenClasses(Rarity::Common), Not(Contains(UnitClass::Archer)));
    // Objects are merged field by field: x1 is replaced, the unknown field is passed over, and x10
    // keeps its value.
    EXPECT_EQ(remote.chestGemConfig.novice.x1, 99);
    EXPECT_EQ(remote.chestGemConfig.novice.x10, 1350);
}

TEST_F(RemoteValues, StoredCopiesServeTheNextRunAndABadValueCostsOnlyItself) {
    Run(R"({"SET_UP_VALUE_RARITIES": "{\"rare\": 7}", "LEVEL_SHOW_BUTTON_JINGLET_PACK": 8,
            "UPDATE_DATA_LEVELS_ALL": "[{\"level\": 11}, {\"level\": 12}]"})");
    Store::SetString("BANNER_MODE", "{broken");
    // Launch stops before the service answers, so the values checked next come from the copies the
    // first run stored. The broken text in one key does not keep the others from loading.
    Launch();
    EXPECT_EQ(remote.rarityPowerFactor.rare, 7);
    EXPECT_EQ(remote.levelShowButtonJingletPack, 8);
    EXPECT_EQ(remote.allLevelDataConfig.GetLevelConfig(24)->level, 12);

    Run(R"({"SET_UP_VALUE_RARITIES": "{\"common\": 3, \"rare\": []}", "TIME_RESET_SPIN": "soon",
            "SHOW_BANNER": "perhaps", "LEVEL_UNLOCK_TROOPS": "Archer-3,Witch",
            "SET_UP_BUTTON_DAILY_MAIN": true})");
    // One bad field refuses the whole object: the readable 3 for common is not taken either, and
    // the stored copy still holds the earlier text.
    EXPECT_EQ(remote.rarityPowerFactor.common, 0.5f);
    EXPECT_EQ(Store::GetString("SET_UP_VALUE_RARITIES"), R"({"rare": 7})");
    EXPECT_EQ(remote.timeResetSpin, 5);
    EXPECT_TRUE(remote.isShowBanner);
    // An entry without a level empties the whole list, including the well-formed Archer-3.
    EXPECT_THAT(remote.levelUnlockTroops, IsEmpty());
    EXPECT_EQ(remote.levelShowButtonJingletPack, 8);
    EXPECT_TRUE(remote.setupButtonDailyMain);
}

TEST_F(RemoteValues, TestLevelsOutsideTheTableOrTheFolderAreRefused) {
    const std::vector<std::string> shipped = MainModel::battleLevelConfig.levels;
    // Each listed entry fails in its own way: -1 and 11 lie outside the table, x is no number, the
    // value for 3 leads out of the level folder, and the one for 4 names a template that does not
    // exist.
    Run(R"({"LEVEL_TEST_LIST": "-1,x,3,4,11", "LEVEL_TEST_-1": "1", "LEVEL_TEST_11": "1",
            "LEVEL_TEST_3": "1/../../ui/canvas", "LEVEL_TEST_4": "missing"})");
    EXPECT_EQ(MainModel::battleLevelConfig.levels, shipped);
}

TEST_F(RemoteValues, AListedTestLevelIsPlayedFromAnotherTemplate) {
    // An override needs both the list and a value. Level 3 has both and becomes level-7, level 4
    // has a value but is not listed, and level 5 is listed without a value.
    Run(R"({"LEVEL_TEST_LIST": "3,5", "LEVEL_TEST_3": 7, "LEVEL_TEST_4": 8})");
    EXPECT_THAT(std::span(MainModel::battleLevelConfig.levels).subspan(3, 3),
                ElementsAre("levels/level-7", "levels/level-4", "levels/level-5"));
}

TEST_F(RemoteValues, HugeNumbersStopAtTheEndsOfSmallFields) {
    // The numbers are 2^32 + 1 and its negative. Cut down to 32 bits they would turn into a
    // harmless-looking 1 and -1, so they have to be clamped before they are narrowed.
    Run(R"({"LEVEL_SHOW_IDLE_REWARD": "4294967297", "SET_RATE_POWER_UPDATE": "-4294967297"})");
    EXPECT_EQ(remote.levelShowIdleReward, std::numeric_limits<int>::max());
    EXPECT_EQ(remote.ratePowerUpdate, std::numeric_limits<int>::min());
}

TEST_F(RemoteValues, AHugeOrDamagedValueIsQuotedShortAndPrintable) {
    // The raw string holds a JSON escape, which becomes a control character once parsed. A
    // mebibyte of sevens follows.
    const std::string bad = R"(\u0001)" + std::string(1 << 20, '7');
    const struct {
        std::string values;
        const char* shows;
    } cases[] = {
        {R"({"LEVEL_SHOW_IDLE_REWARD": ")" + bad + R"("})", R"("\x01777)"},
        {R"({"LEVEL_TEST_LIST": "5", "LEVEL_TEST_5": ")" + bad + R"("})", R"("level-\x01777)"},
        {R"({"LEVEL_SHOW_IDLE_REWARD": ")" + bad, "777\" and 10485"},
    };
    // The first two cases are valid JSON with a bad value, and their control character must appear
    // as \x01. The third is cut off inside the string, so the JSON itself is bad; 10485 begins a
    // number close to the 1,048,576 sevens.
    for (const auto& [values, shows] : cases) {
        const std::string log = LogOf([&] { Run(values); });
        EXPECT_THAT(log, HasSubstr(shows));
        for (const std::string& line : Split(log, '\n'))
            EXPECT_LT(line.size(), 300u);
    }
}

TEST_F(RemoteValues, TheServersLastGoodAnswerOutlastsItsFailures) {
    using Server = LoopbackServer;
    // After one good answer come an error status with readable values, a body cut short, JSON that
    // is no object, and silence. The 1 in the second answer would show if the status were ignored.
    const Server server({Server::Answer(R"({"N_INTER_TO_TIRED": 8})"),
                         Server::Answer(R"({"N_INTER_TO_TIRED": 1})", 500),
                         Server::Answer(R"({"N_INTER_TO_TIRED": )"), Server::Answer("[]"),
                         Server::Stall()});
    Settings::Current().remoteValuesUrl = server.Url();
    for (int run = 1; run <= 5; ++run) {
        // The fifth request gets no answer, so its short limit keeps the test quick. The others
        // have ten seconds, enough for a slow machine.
        Flags::Set("remote.timeoutSeconds", run == 5 ? 0.2 : 10.0);
        Run();
        EXPECT_EQ(remote.nInterToTired, 8) << "run " << run;
    }
    // The first four runs must each have asked; the stalled fifth does not have to be counted.
    EXPECT_GE(server.RequestCount(), 4);
}

TEST_F(RemoteValues, AnAnswerOverAMebibyteIsRefusedAndTheLastGoodOneStays) {
    // Valid values, padded to one byte more than a mebibyte.
    std::string big = R"({"N_INTER_TO_TIRED": 1, "pad": ")";
    // The 2 stands for the closing quote and brace, so the text ends up at exactly 1,048,577
    // bytes.
    big += std::string((1 << 20) + 1 - big.size() - 2, 'x') + R"("})";
    std::string squeezed(compressBound(big.size()), '\0');
    uLongf size = squeezed.size();
    compress(reinterpret_cast<Bytef*>(squeezed.data()), &size,
             reinterpret_cast<const Bytef*>(big.data()), big.size());
    // compressBound gave room for the worst case, and compress put the real length into size.
    // Without the cut, the Content-Length below would count unused bytes.
    squeezed.resize(size);

    using Server = LoopbackServer;
    // The second answer announces no length and ends with the connection, so the limit has to be
    // kept while reading. The third is small on the wire and passes the limit only once inflated.
    const Server server({
        Server::Answer(R"({"N_INTER_TO_TIRED": 8})"),
        {"HTTP/1.1 200 -\r\nConnection: close\r\n\r\n" + big},
        {fmt::format("HTTP/1.1 200 -\r\nContent-Encoding: deflate\r\nContent-Length: {}\r\n\r\n{}",
                     squeezed.size(), squeezed)},
    });
    Settings::Current().remoteValuesUrl = server.Url();
    const std::string log = LogOf([&] {
        for (int run = 1; run <= 3; ++run) {
            Run();
            EXPECT_EQ(remote.nInterToTired, 8) << "run " << run;
        }
    });
    EXPECT_THAT(log, HasSubstr("remote values failed (Response body too large)"));
    // One request per run: a refused answer is not asked for again.
    EXPECT_EQ(server.RequestCount(), 3);
}

TEST(FeatureUnlocks, AreOrderedByAnExchangeSortWithoutNegativeLevels) {
    using enum FeatureType;
    RemoteConfigValue remote;
    EXPECT_THAT(remote.LevelsUnlockFeature(), ElementsAre(1, 2, 2, 3, 3, 5, 10, 15, 20, 30, 80));

    remote.levelUnlockFeatureBossFight = -1;
    remote.levelUnlockFeatureCamp = 2;
    remote.levelUnlockFeatureShop = 1;
    // The feature set to -1 is missing from the list. Features can share a level, and an exchange
    // sort does not keep equal items in their first order, so another sort could fail here even
    // with the levels right.
    EXPECT_THAT(remote.ListFeature(), ElementsAre(Shop, Book, Camp, IdleReward, DailyReward, Spin,
                                                  Mission, Tower, Extra3Slots, Extra6Slots));
}

} // namespace
} // namespace vex
