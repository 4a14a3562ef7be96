/*
 * Checks the exact wording and order of the events that the tracking code sends to the analytics
 * and attribution services. The fixture's `EventRecorder` listens from before the first call, and
 * `TakeLines` empties it, so each expectation covers just the events since the last take. The last
 * test looks at the log file instead, and at what happens when it is full or cannot be written.
 */
#include "engine/storage/Profile.h"
#include "game/state/MissionManager.h"
#include "game/state/Shared.h"
#include "game/tracking/AnalyticsRevenueAds.h"
#include "game/tracking/PlayerFlowTracking.h"
#include "game/tracking/TrackingManager.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"
#include "support/TempFolder.h"

#include <filesystem>

namespace vex {
namespace {

using namespace testing;

class Tracking : public GameTest {
protected:
    // A value other than zero tells the login index apart from the daily index, which is 0 in the
    // expected lines.
    Tracking() { MissionManager::loginIndex = 4; }

    EventRecorder events;
};

TEST_F(Tracking, OwnParametersComeFirstAndAttributionGetsTexts) {
    // The event's own `game_level` stands before the two shared parameters. Analytics gets it as
    // the number 7 and attribution as the text "7", while the shared ones are texts for both.
    TrackingManager::CompleteLevel(7);
    EXPECT_THAT(
        events.TakeLines(),
        ElementsAre(
            R"(analytics LEVEL_COMPLETE {"game_level":7,"daily_index":"0","login_index":"4"})",
            R"(attribution LEVEL_COMPLETE {"game_level":"7","daily_index":"0","login_index":"4"})"));
}

TEST_F(Tracking, APairGoesToAnalyticsFirstAndOneNameHasATrailingBlank) {
    // One call sends two names, and both reach analytics before either reaches attribution.
    TrackingManager::BuyUnitPack("RARE");
    // The two blanks expected before the attribution brace are the one that ends the name and the
    // one that `TakeLines` puts between name and parameters.
    TrackingManager::Impression9Chest();
    EXPECT_THAT(events.TakeLines(), ElementsAre(StartsWith("analytics BUY_UNIT_PACK_RARE {"),
                                                StartsWith("analytics OPEN_UNIT_PACK_RARE {"),
                                                StartsWith("attribution BUY_UNIT_PACK_RARE {"),
                                                StartsWith("attribution OPEN_UNIT_PACK_RARE {"),
                                                StartsWith("analytics IMPRESSION_9_CHEST {"),
                                                StartsWith("attribution IMPRESSION_9_CHEST  {")));
}

TEST_F(Tracking, CostCenterEventsAreTextsForAnalyticsAlone) {
    // Only the first event takes its play mode from here; the second is given "normal" by its
    // caller.
    GamePlaySceneShared::gameMode = GameMode::Boss;
    MainModel::totalDiamond = 55;
    // The amount lies just below the largest signed 32-bit number, 2,147,483,647, and must come
    // out in plain digits.
    TrackingManager::ResourceSourceCostCenter("diamond", 2'000'000'000, "shop",
                                              CostCenterSourceType::rewarded_ad);
    TrackingManager::LevelEndFailCostCenter("normal", 3, "retry");
    EXPECT_THAT(events.TakeLines(),
                ElementsAre(R"(analytics resource_source {"play_mode":"boss","level":"0",)"
                            R"("name":"diamond","amount":"2000000000","balance":"55",)"
                            R"("item":"shop","item_type":"rewarded_ad","booster":"0"})",
                            R"(analytics level_end {"play_mode":"normal","level":"3",)"
                            R"("success":"false","reason":"retry","ad_duration":"0"})"));
}

TEST_F(Tracking, AnImpressionIsReportedFourTimesInOrder) {
    // The amount is a text in the attribution event and a number in the analytics one. The network
    // name "House" turns up in lower case in the last event.
    AnalyticsRevenueAds::SendEvent({"House", "net", "unit", "exact", "NZ", "ads-spin", 0.25});
    EXPECT_THAT(
        events.TakeLines(),
        ElementsAre(AllOf(StartsWith("attribution ad_impression {"), HasSubstr(R"(:"0.25")")),
                    AllOf(StartsWith("analytics ad_impression {"), HasSubstr(R"(:0.25,)")),
                    StartsWith("analytics ad_impression_tovr {"),
                    StartsWith(R"(attribution ad_revenue {"monetization_network":"house")")));
}

TEST_F(Tracking, ThePlayerFlowKeepsTheStrongestActionAndIsReportedOnce) {
    using namespace PlayerFlowTracking;
    // Binds the placement, so that the table can hold every action as a call without arguments.
    const auto watch = [](const char* placement) { return [=] { TrackingWatchAds(placement); }; };
    // Strength decides, not order: a gacha outranks a later visit to the barrack, ads outrank a
    // gacha, and a retry outranks ads. Placements are joined as "a|b" as long as ads are the
    // strongest action, and the detail is empty again once a retry wins.
    const std::pair<std::vector<Callback>, std::string> cases[] = {
        {{}, R"("undefined","detail":"")"},
        {{TrackingChangeInfo, TrackingBarrack}, R"("lose|barrack|play","detail":"")"},
        {{TrackingGacha, TrackingBarrack, TrackingChangeInfo}, R"("lose|gacha|play","detail":"")"},
        {{TrackingGacha, watch("a"), watch("b"), TrackingGacha},
         R"("lose|watch_ads|play","detail":"a|b")"},
        {{watch("a"), TrackingRetry}, R"("lose|retry|play","detail":"")"},
    };
    for (const auto& [actions, flow] : cases) {
        // An ad watched before the loss must not count. The first case shows it: with no action
        // after the loss, the flow is "undefined" and the detail empty.
        TrackingWatchAds("before the loss");
        TrackingLose(9);
        for (const Callback& action : actions)
            action();
        TrackingPlay();
        // The second call must add nothing, so a round yields two lines in all.
        TrackingPlay();
        EXPECT_THAT(
            events.TakeLines(),
            AllOf(SizeIs(2), Each(HasSubstr(R"(PLAYER_FLOW {"game_level":"9","flow":)" + flow))));
    }
}

TEST_F(Tracking, AFullLogBeginsAnewAndAnUnwritableOneStopsNothing) {
    const TempFolder profile;
    Profile::Open(profile.Path());
    // Filled right up to the limit, so the next event no longer fits. The file must then hold that
    // event alone, with none of the old bytes.
    const std::string path = profile.Write("events.jsonl", std::string(EventLog::kMaxBytes, 'x'));
    TrackingManager::TrackingLevelStartCostCenter("normal", 2);
    EXPECT_EQ(Profile::ReadFile("events.jsonl"), R"({"service":"analytics","name":"level_start",)"
                                                 R"("params":{"play_mode":"normal","level":"2"}})"
                                                 "\n");

    // The old file has to go first, because a link cannot be created over an existing path. On
    // Linux, `/dev/full` can be opened but refuses every write for lack of space.
    std::filesystem::remove(path);
    std::filesystem::create_symlink("/dev/full", path);
    EXPECT_NO_THROW(TrackingManager::LoadingStart());
    std::filesystem::remove(path);
    // A directory in the file's place fails earlier, as it cannot even be opened for writing.
    std::filesystem::create_directory(path);
    EXPECT_NO_THROW(TrackingManager::LoadingFinish());
}

} // namespace
} // namespace vex
