/*
 * Tests the game's ads and neighbouring services against simulated ones whose faults are switched
 * on by flags. The fixture starts the service managers, lets the first ads load, then asks for
 * ads, taps through what can be reached on screen and counts the callbacks that pay a reward or
 * let the game go on. Recorded events, stored values and the game's time scale show the side
 * effects. Flags that should affect loading or initialisation have to be set before Start, because
 * it already runs several seconds of frames.
 */
#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"
#include "engine/ui/Reach.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/BannerRules.h"
#include "game/ads/InAppReviewManager.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "services/PurchaseService.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace vex {
namespace {

using namespace testing;

// Two counters tell the outcomes apart: paid rises when a reward or purchase is granted, continued
// when an interstitial hands control back to the game.
class Ads : public GameTest {
protected:
    // Level 5 is high enough for interstitials, and the stored consent keeps the form from
    // opening. Tests about the form delete that key before they start.
    Ads() {
        MainModel::level = 5;
        Store::SetInt("service-consent", 1);
    }

    /// Starts the services, and waits until their first ads have loaded.
    void Start() {
        Spawn(R"({"template": "services/managers"})");
        AppOpenAdManager::Instance().LoadingComplete();
        RunSeconds(6);
        // Drops the events of starting up, so that later expectations see just those a test causes
        // itself.
        events.TakeNames();
    }

    static bool IsUp(std::string_view name) {
        const Node* node = World::Root().Find(name);
        return node && node->IsActive();
    }

    // Goes through Reach, so a button that is hidden, covered or disabled fails the test instead
    // of being pressed by name. The failure leaves this helper only; the calling test goes on.
    static void Tap(std::string_view name) {
        for (const Reach::Control& control : Reach::Controls())
            if (control.node->name == name) {
                Input::Press(control.pixel);
                Input::Release(control.pixel);
                return RunFrames(10);
            }
        FAIL() << name << " is out of reach";
    }

    static void ReturnFromBackground() {
        World::ApplicationPause(true);
        // An app-open ad or a consent form may come up on this return, and the half second that
        // follows gives it time to appear.
        World::ApplicationPause(false);
        RunSeconds(0.5f);
    }

    bool AskReward() {
        return AdsManager::Instance().ShowVideoReward("ads-spin", [this] { ++paid; });
    }

    /// Whether an interstitial came up.
    bool AskInterstitial(const std::string& location = "ads-retry") {
        // The callback must run even when no ad can be shown, or the game would be stuck waiting;
        // the tests therefore check continued apart from the returned value.
        AdsManager::Instance().ShowInterstitial(location, [this] { ++continued; });
        return IsUp("interstitial-ad");
    }

    EventRecorder events;
    int paid = 0;
    int continued = 0;
};

TEST_F(Ads, NothingIsReadyUntilTheServiceHasInitialised) {
    std::string toast;
    const auto shown = MainController::onShowMessage.Subscribe([&](auto& text) { toast = text; });
    Flags::Set("ads.failInitialize", true);
    Start();
    EXPECT_FALSE(AskReward());
    EXPECT_EQ(toast, "No Video ads are available at the moment");
    EXPECT_FALSE(AskInterstitial());
    EXPECT_EQ(continued, 1);
    // A refused request must not count as an interstitial shown.
    EXPECT_EQ(AdsManager::Instance().interCountToTired, 0);
    EXPECT_THAT(events.TakeNames(), IsEmpty());

    Flags::Set("ads.failInitialize", false);
    // Initialisation is retried without another call, and an interstitial has loaded by then.
    RunSeconds(3);
    EXPECT_TRUE(AskInterstitial());
}

TEST_F(Ads, ARewardIsPaidOnceWhenEarnedAndGameTimeWaits) {
    Start();
    const double before = Time::Now();
    ASSERT_TRUE(AskReward());
    EXPECT_FALSE(AskReward()) << "a second tap must not replace the first";
    EXPECT_FALSE(AskInterstitial());
    // Three seconds are enough to earn the reward, while the 2.5 further down are not. Frames run
    // on but game time must stand still, and the reward is paid at the close, not when it is
    // earned.
    RunSeconds(3);
    EXPECT_EQ(Time::Now(), before);
    EXPECT_EQ(paid, 0);
    Tap("ad-close");
    EXPECT_EQ(paid, 1);
    EXPECT_GT(Time::Now(), before);
    EXPECT_THAT(events.TakeLines().back(),
                AllOf(StartsWith("analytics ad_revenue_sdk"), HasSubstr("ads-spin")));

    ASSERT_TRUE(AskReward());
    RunSeconds(2.5f);
    Tap("ad-close");
    EXPECT_EQ(paid, 1) << "closed early";
}

TEST_F(Ads, NoRewardWhenTheServiceWithholdsItOrCannotShow) {
    Start();
    Flags::Set("ads.withholdReward", true);
    ASSERT_TRUE(AskReward());
    RunSeconds(3);
    Tap("ad-close");
    EXPECT_THAT(events.TakeNames(), Not(Contains("ad_revenue_sdk")));

    Flags::Set("ads.failShows", true);
    // The request is accepted although showing it will fail, so the absence of payment has to be
    // checked separately.
    ASSERT_TRUE(AskReward());
    RunSeconds(1);
    // The interstitial fails too, but its callback still runs once so that the game can go on.
    AskInterstitial();
    RunSeconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(continued, 1);

    Flags::Reset();
    EXPECT_TRUE(AskInterstitial()) << "an ad that failed to show starts no gap";
}

TEST_F(Ads, AnInterstitialsEndNeverPaysAPendingReward) {
    Start();
    ASSERT_TRUE(AskInterstitial());
    // Accepted while the interstitial is still up, so two ads are pending. The first close must
    // run only the interstitial's callback, and the second must pay the reward.
    ASSERT_TRUE(AskReward());
    Flags::Set("ads.failLoads", true);
    RunSeconds(4);
    Tap("ad-close");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(paid, 0);

    RunSeconds(3);
    Tap("ad-close");
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(paid, 1);
}

TEST_F(Ads, InterstitialsKeepTheirGapInGameTimeFromTheLastClose) {
    Start();
    // From level 5 to 10 the gap is 4 seconds. Level 10 still belongs to the range and 11 does
    // not, as the checks below show.
    MainModel::remoteConfigValue.showInterConfig.data = {{.start = 5, .end = 10, .time = 4}};
    MainModel::level = 4;
    EXPECT_FALSE(AskInterstitial()) << "too early in the game";

    MainModel::level = 5;
    // Showing an interstitial must set this count back to zero.
    MainModel::levelCountShowInter = 2;
    ASSERT_TRUE(AskInterstitial("ads-back-home"));
    EXPECT_EQ(MainModel::levelCountShowInter, 0);
    RunSeconds(5);
    Tap("ad-close");
    EXPECT_THAT(events.TakeNames(),
                ElementsAre("INTERSTITIAL_BACK_HOME", "INTERSTITIAL_SHOW", "ad_impression",
                            "ad_impression_tovr", "INTERSTITIAL_SHOW_COMPLETED", "ad_revenue_sdk"));

    // The pause adds nothing to the gap. At double speed 1.8 real seconds make 3.6 of game time,
    // short of 4, and another 0.3 bring it to 4.2.
    Time::SetScale(0);
    RunSeconds(5);
    Time::SetScale(2);
    RunSeconds(1.8f);
    EXPECT_FALSE(AskInterstitial());
    RunSeconds(0.3f);
    MainModel::level = 11;
    EXPECT_FALSE(AskInterstitial()) << "the shipped gap holds outside the range";
    MainModel::level = 10;
    EXPECT_TRUE(AskInterstitial());
    // Refused requests are left out: five were made and two were shown.
    EXPECT_EQ(AdsManager::Instance().interCountToTired, 2);
}

TEST_F(Ads, FailedLoadsBackOffUntilOneSucceeds) {
    Start();
    std::vector<double> failures;
    const auto watch =
        World::Root().At("rewarded").Require<FullScreenAd>().onLoadFailed.Subscribe([&] {
            failures.push_back(Time::Now());
        });
    // Returns the whole seconds between successive failed loads. The cast drops the fraction that
    // loading and frame steps add to each wait.
    const auto waitsOfFailingFor = [&](float seconds) {
        failures.clear();
        Flags::Set("ads.failLoads", true);
        AdsManager::Instance().LoadRewardedAd();
        RunSeconds(seconds);
        Flags::Reset();
        std::vector<int> waits;
        for (std::size_t i = 1; i < failures.size(); ++i)
            waits.push_back(static_cast<int>(failures[i] - failures[i - 1]));
        return waits;
    };
    // The listed waits add up to 190 seconds, so eight failures fit into 200. The wait doubles up
    // to 64 and then stays there.
    EXPECT_THAT(waitsOfFailingFor(200), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    // The retry still pending is at most 64 seconds away. It succeeds now that the flags are
    // reset, and that success puts the wait back to 2.
    RunSeconds(64);
    EXPECT_THAT(waitsOfFailingFor(3), ElementsAre(2));
}

TEST_F(Ads, TheBannerRetriesIsReplacedWhileTallAndGoesWithTheAds) {
    Flags::Set("ads.failLoads", true);
    // Loading fails at first and the banner is too tall later, so the check after five seconds
    // meets a banner that has loaded but must stay hidden.
    Flags::Set("ads.bannerHeight", 400);
    Start();
    Flags::Set("ads.failLoads", false);
    RunSeconds(5);
    EXPECT_FALSE(IsUp("banner"));
    Flags::Set("ads.bannerHeight", 50);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsUp("banner"));
    // A single revenue event: the tall banners that were not shown must not be counted.
    EXPECT_THAT(events.TakeNames(), Contains("ad_revenue_sdk").Times(1));

    MainController::UnlockVip();
    // Neither an explicit load nor a return from the background may bring ads back once they are
    // removed.
    AdsManager::Instance().LoadBanner();
    ReturnFromBackground();
    EXPECT_FALSE(IsUp("banner"));
    EXPECT_FALSE(IsUp("app-open-ad"));
    EXPECT_FALSE(AskInterstitial());
}

TEST(BannerRules, SizesAreDensityIndependentAndRoundHalvesToEven) {
    // 480 dots per inch is three times the base of 160, so this screen measures 360 by 780
    // independent units, and a tenth of its height is 78.
    const BannerRules phone({1080, 2340}, 480);
    EXPECT_EQ(phone.SizeFor({2, 1, 0.1f}), (BannerSize{BannerSize::Kind::Custom, 360, 78}));
    EXPECT_EQ(phone.SizeFor({1}), (BannerSize{BannerSize::Kind::Adaptive, 360}));
    EXPECT_EQ(phone.SizeFor({7}), BannerSize{});
    AdInfo banner;
    banner.height = 132;
    EXPECT_TRUE(phone.CheckBannerHeight(banner));
    banner.height = 133;
    EXPECT_FALSE(phone.CheckBannerHeight(banner));
    // At 320 the factor is 2: 5 becomes 2.5 and rounds to 2, while 7 becomes 3.5 and rounds to 4.
    // A density of 0 leaves the value as it is.
    EXPECT_EQ(BannerRules({}, 320).ScreenSizeToBannerSize(5), 2);
    EXPECT_EQ(BannerRules({}, 320).ScreenSizeToBannerSize(7), 4);
    EXPECT_EQ(BannerRules({}, 0).ScreenSizeToBannerSize(7), 7);
}

TEST_F(Ads, ConsentStopsTimeAndGivesBackTheSpeedThatItFound) {
    Store::DeleteKey("service-consent");
    // A speed other than 1 shows that the earlier value is restored, not a fixed default.
    Time::SetScale(2);
    Start();
    EXPECT_EQ(Time::Scale(), 0);
    // Returning while the form is open must not store the stopped time as the speed to give back.
    ReturnFromBackground();
    Tap("consent-decline");
    EXPECT_EQ(Time::Scale(), 2);

    RunSeconds(6);
    ReturnFromBackground();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THAT(Reach::Controls(), IsEmpty()) << "neither a second form nor an ad";
}

TEST_F(Ads, AConsentErrorIsTriedAgainOnTheNextReturn) {
    Flags::Set("consent.failUpdate", true);
    Start();
    ExpectErrors({"consent information"});
    // Removes the first fault before setting the second, so the next return gets past the update
    // and fails at the form instead.
    Flags::Reset();
    Flags::Set("consent.failForm", true);
    ReturnFromBackground();
    ExpectErrors({"consent form"});
    // A form that failed to open must not leave the game stopped.
    EXPECT_EQ(Time::Scale(), 1);

    Flags::Reset();
    ReturnFromBackground();
    RunSeconds(6);
    EXPECT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(Ads, TheAppOpenAdGreetsAReturnUntilAnotherAdWasShown) {
    int speedResets = 0;
    const auto reset = GameController::onSetTimeScale.Subscribe([&] { ++speedResets; });
    Start();
    EXPECT_FALSE(IsUp("app-open-ad"));
    ReturnFromBackground();
    EXPECT_THAT(events.TakeLines(), ElementsAre(HasSubstr(R"("ad_format":"app_open")")));
    // A return while the ad is up must not stack a second one: a single close leaves the screen
    // free and resets the speed once.
    ReturnFromBackground();
    Tap("ad-close");
    EXPECT_FALSE(IsUp("app-open-ad"));
    EXPECT_EQ(speedResets, 1);

    RunSeconds(6);
    ASSERT_TRUE(AppOpenAdManager::Instance().IsAdAvailable());
    // Having shown another ad, the game must skip the greeting on the next return although an
    // app-open ad was available.
    ASSERT_TRUE(AskInterstitial());
    Tap("ad-close");
    ReturnFromBackground();
    EXPECT_FALSE(IsUp("app-open-ad"));
}

TEST_F(Ads, AnAppOpenLoadIsTriedThreeTimes) {
    Flags::Set("appOpen.failLoads", true);
    Start();
    RunSeconds(5);
    // The first two loads fail within the 11 seconds run so far, and the third falls into the next
    // five.
    Flags::Reset();
    RunSeconds(5);
    ASSERT_TRUE(AppOpenAdManager::Instance().IsAdAvailable()) << "the third try";

    // The failed show uses up the loaded ad, and the loads that follow fail as well. After 15
    // seconds the three tries are spent, so working loads bring nothing back.
    Flags::Set("appOpen.failShows", true);
    Flags::Set("appOpen.failLoads", true);
    ReturnFromBackground();
    RunSeconds(15);
    Flags::Reset();
    RunSeconds(10);
    EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
}

TEST_F(Ads, APackIsGrantedOnlyWhenConfirmed) {
    // Returns the running total, so the 1 after the failing purchase means that nothing was added
    // to the earlier grant.
    const auto buy = [this](const char* answer) {
        PurchaseService::Get().Request({"gems", "80 Gems", "ui/icons/gems-1"}, [this] { ++paid; });
        RunFrames();
        EXPECT_THAT(Reach::Texts(), Contains("80 Gems"));
        Tap(answer);
        return paid;
    };
    EXPECT_EQ(buy("purchase-cancel"), 0);
    EXPECT_EQ(buy("purchase-confirm"), 1);
    Flags::Set("purchases.fail", true);
    EXPECT_EQ(buy("purchase-confirm"), 1);
}

TEST_F(Ads, OnlyAFailedReviewOpensTheStorePage) {
    // Clears the last opened address and the earlier fault first, so each result belongs to its
    // own call. The store host is kept in the settings and survives this.
    const auto rate = [](const char* fault) {
        Application::Reset();
        Flags::Reset();
        if (fault)
            Flags::Set(fault, true);
        InAppReviewManager::Instance().Rate();
        RunSeconds(0.5f);
        return Application::LastOpenedUrl();
    };
    EXPECT_EQ(rate("review.failRequest"), "") << "no store host is set";
    Settings::Current().storeHost = "store.example";
    EXPECT_EQ(rate(nullptr), "");
    for (const char* fault : {"review.failRequest", "review.failLaunch"})
        EXPECT_EQ(rate(fault), "https://store.example/store/apps/details?id=org.vexmarch.game");
}

TEST_F(Ads, APushIsLoggedButNeverItsToken) {
    Flags::Set("push.messageFrom", "herald");
    const std::string log = LogOf([&] { Start(); });
    // The line break straight after the label is the point of this check: nothing is printed where
    // the token would stand.
    EXPECT_THAT(log, HasSubstr("Received Registration Token: \n"));
    EXPECT_THAT(log, HasSubstr("Received a new message from: herald"));
    EXPECT_THAT(log, HasSubstr("didReceiveConversionData: "));
}

TEST_F(Ads, TheEveningReminderIsScheduledOnce) {
    // Clearing the world stands for a new start of the game. The stored notification outlives it,
    // and its fire time is read back in whole seconds.
    const auto fireTimeAfterStart = [] {
        World::Clear();
        Spawn(R"({"NotificationManager": {}})");
        return Json::Parse(Store::GetString("service-notification-1000")).At("fireTime").AsInt64();
    };
    const std::int64_t evening = WallClock::UnixMicroseconds() / 1'000'000 + 6 * 3600;
    EXPECT_EQ(fireTimeAfterStart(), evening);
    RestartAt("2030-03-14T09:00:00");
    // The second start has to find the stored reminder and keep its time instead of counting six
    // hours from the new clock.
    EXPECT_EQ(fireTimeAfterStart(), evening);
}

} // namespace
} // namespace vex
