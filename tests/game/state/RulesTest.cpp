/*
 * Checks the rules of the game's state without any screen: merging and power of the army, pack
 * prices, random troops, the mission pass, and the timing of ads, ratings and offers. The suites
 * are other names for the common fixture. Tests set the static fields of the model and the mission
 * manager directly, call a rule and compare. Because that state is static, each step of a test
 * builds on what the step before it left.
 */
#include "engine/storage/Store.h"
#include "game/state/MissionManager.h"
#include "game/state/Shared.h"
#include "game/state/UnitRarityData.h"
#include "support/GameTest.h"

#include <climits>

namespace vex {

namespace {

using M = MainModel;
using testing::ElementsAre;
using ArmyTest = GameTest;
using DrawTest = GameTest;
using MissionTest = GameTest;
using PacingTest = GameTest;

TEST_F(ArmyTest, TheBarrackStaysRankedAndMergesAsFarAsItCan) {
    for (const char* name :
         {"Archer-1", "Ninja-10", "Archer-1", "Archer-2", "Orc-3", "Archer-1", "Ninja-10"})
        M::AddUnitToBarrack(Troop(name));
    EXPECT_TRUE(M::IsCanMergeBarrack());
    // Two Archer-1 make an Archer-2, which joins the one already there to make an Archer-3. That
    // is two merges with one Archer-1 left over. The two Ninja-10 stay apart, since 10 is the
    // highest level. Orc-3 stands before Archer-3, so the level alone does not decide the rank.
    M::MergeAllBarrack();
    EXPECT_THAT(M::barrackData, ElementsAre(Troop("Ninja-10"), Troop("Ninja-10"), Troop("Orc-3"),
                                            Troop("Archer-3"), Troop("Archer-1")));
    EXPECT_EQ(MissionManager::missionDailyStats.Get("merge"), 2);

    EXPECT_FALSE(M::IsNoticeBarrack());
    // The Orc-3 put into the camp is a match for the one in the barrack, which is enough for the
    // notice.
    M::UpdateCampData(1, UnitClass::Orc, 3);
    EXPECT_TRUE(M::IsNoticeBarrack());
}

TEST_F(ArmyTest, PowerFollowsRarityAndLevel) {
    // A new camp has a SwordMan-1 in slots 0, 6 and 10. This call works on the first two, and the
    // next one puts an IronTitan in place of the third.
    M::UpdateCampData(0, 6, true);
    M::UpdateCampData(10, UnitClass::IronTitan, 1);
    EXPECT_FLOAT_EQ(M::GetCurrentFormationPower(), 4.125f);
}

TEST_F(ArmyTest, PackPricesRiseToTheLastRow) {
    EXPECT_EQ(M::GetCurrentPriceCamp("COMMON"), 2000);
    M::remoteConfigValue.isNewGachaPrice = true;
    M::listPricePackConfig.bronzePackConfigs = {{1, 100}, {2, 300}, {3, 600}};
    // The row is the one for the next pack: none opened gives 100, one opened gives 300. After
    // seven the table has run out and its last row holds.
    for (const auto& [opened, price] : {std::pair(0, 100), {1, 300}, {7, 600}}) {
        M::nTimeOpenPackBronze = opened;
        EXPECT_EQ(M::GetCurrentPriceCamp("COMMON"), price);
    }
}

TEST_F(DrawTest, ClassesOpenByLevelOrByRewardForGood) {
    // Run again after the restart below, so that the same gates hold in both halves of the test.
    const auto gate = [] {
        M::remoteConfigValue.levelUnlockTroops = {{"shotgun", 6}, {"orc", 9}};
        UnitRarityData::Load();
    };
    // A reference to the live list, so later checks see what Update and Load change without asking
    // for it again.
    const std::vector<UnitClass>& rare = UnitRarityData::OpenClasses(Rarity::Rare);
    gate();
    EXPECT_THAT(rare, ElementsAre(UnitClass::Ninja, UnitClass::Gandalf));
    // Level 6 equals the Shotgun's gate, and reaching the level is enough. Orc stays closed until
    // 9.
    M::level = 6;
    UnitRarityData::Update();
    EXPECT_THAT(rare, ElementsAre(UnitClass::Ninja, UnitClass::Gandalf, UnitClass::Shotgun));

    UnitRarityData::AddUnlockFormOtherSources(UnitClass::Orc);
    Restart();
    gate();
    // The restart does not bring back level 6, so Shotgun is closed again. Orc came from a reward
    // and stays open below its level.
    EXPECT_THAT(rare, ElementsAre(UnitClass::Orc, UnitClass::Ninja, UnitClass::Gandalf));
}

TEST_F(DrawTest, ALimitedDrawEndsInTheCommonPoolWhenAllIsClosed) {
    for (const char* name : {"archer", "ironguard", "swordman", "boomer", "pikeman", "orc", "ninja",
                             "shotgun", "gandalf"})
        M::remoteConfigValue.levelUnlockTroops.emplace_back(name, 50);
    UnitRarityData::Load();
    // The weights run by rarity, so 0 and 1 make a rare troop certain. With the rare classes
    // closed, the limited draw falls back to common, while the unlimited one ignores the gates.
    RandomTroop rare{{0, 1}};
    EXPECT_EQ(rare.Generate(true, false)->rarity, Rarity::Common);
    EXPECT_EQ(rare.Generate(false, false)->rarity, Rarity::Rare);
}

TEST_F(DrawTest, ARandomLevelNeedsARowForItsRarity) {
    // A random level is asked for but there is no table of levels, so the fixed 4 holds. With a
    // row for the common rarity, its weights 0 and 1 make level 2 certain.
    RandomTroop troop{{1}, 4, true};
    EXPECT_EQ(troop.Generate(false, true), Troop("SwordMan-4"));
    troop.levelProbs = {{0, 1}};
    EXPECT_EQ(troop.Generate(false, true), Troop("SwordMan-2"));
}

TEST_F(MissionTest, ExperienceFillsThePass) {
    // The first level takes 500 and later ones 1000: 1600 passes two levels and leaves 100. From
    // level 1 with 900, a gain of 2300 makes 3200, three levels and 200. At the end of the pass 21
    // is still reported as passed, but the level stops at 20 with a full 1000.
    const struct {
        int level, exp, claim;
        std::vector<int> passed;
        int newLevel, newExp;
    } cases[] = {
        {0, 0, 499, {}, 0, 499},
        {0, 0, 600, {1}, 1, 100},
        {0, 0, 1600, {1, 2}, 2, 100},
        {1, 900, 2300, {2, 3, 4}, 4, 200},
        {19, 800, 1500, {20, 21}, 20, 1000},
    };
    for (const auto& [level, exp, claim, passed, newLevel, newExp] : cases) {
        MissionManager::missionLevel = level;
        MissionManager::missionExp = exp;
        EXPECT_EQ(MissionManager::ClaimMissionReward(1, "weekly", claim), passed);
        EXPECT_EQ(MissionManager::missionLevel, newLevel);
        EXPECT_EQ(MissionManager::missionExp, newExp);
    }
}

TEST_F(MissionTest, TheNoticeShowsUntilAllIsClaimed) {
    M::listMissionDailyConfig.listMission = {{.id = 4, .key = "spin", .quantity = 2}};
    // The weekly list is emptied so that the daily mission alone can raise the notice.
    M::listMissionWeeklyConfig = {};
    MissionManager::DoMission("spin", 1);
    EXPECT_FALSE(MissionManager::HaveMissionCompleted());
    MissionManager::DoMission("spin", 1);
    EXPECT_TRUE(MissionManager::HaveMissionCompleted());
    // The 500 points are just enough for the first pass level, whose rewards the next steps claim.
    MissionManager::ClaimMissionReward(4, "daily", 500);
    EXPECT_FALSE(MissionManager::HaveMissionCompleted());

    MissionManager::ClaimFreePassReward(1);
    EXPECT_FALSE(MissionManager::HaveMissionLevelPass());
    // The premium pass adds a second reward to the level already reached, so the notice comes
    // back.
    M::UnlockPremiumPass();
    EXPECT_TRUE(MissionManager::HaveMissionLevelPass());
}

TEST_F(MissionTest, HugeGainsStopAtTheLargestNumber) {
    // Two gains of 1.9 billion make 3.8 billion, more than an int holds. Both the gold and the
    // weekly count have to stop at the maximum instead of wrapping to a negative number.
    M::GainMoney(1'900'000'000, 0);
    M::GainMoney(1'900'000'000, 0);
    EXPECT_EQ(M::totalGold, INT_MAX);
    EXPECT_EQ(MissionManager::missionWeeklyStats.Get("earn-gold"), INT_MAX);
}

TEST_F(PacingTest, InterstitialsComeCloserAsTheLevelsRise) {
    M::remoteConfigValue.levelsShowInterFrequency = {"10", "20", "30"};
    // The wins needed equal the number of listed levels still above the current one: at 9 all
    // three are, at 10 two, at 29 one, and at 30 none.
    for (const auto& [level, winsNeeded] : {std::pair(9, 3), {10, 2}, {29, 1}, {30, 0}}) {
        for (M::levelCountShowInter = 0; M::levelCountShowInter < 4; ++M::levelCountShowInter)
            EXPECT_EQ(M::IsShowInterBackHome(level), M::levelCountShowInter >= winsNeeded) << level;
    }

    // The loops leave the count at 4, which would be enough by itself. After the reset, the yes at
    // level 1 comes from the unreadable list.
    M::ResetLevelCountShowInter();
    M::remoteConfigValue.levelsShowInterFrequency = {"10", "often"};
    EXPECT_TRUE(M::IsShowInterBackHome(1));
    ExpectErrors({"often"});
    M::RemoveAds();
    EXPECT_FALSE(M::IsShowInterBackHome(1));
}

TEST_F(PacingTest, RatingsAreAskedForOnSchedule) {
    std::vector<int> asked;
    for (M::level = 0; M::level < 40; ++M::level)
        for (int arrival = 0; arrival < 2; ++arrival)
            if (M::IsShowRateUs())
                asked.push_back(M::level);
    // Each level is reached twice, yet appears once. The stored count starts at -1, so four
    // requests bring it to 3.
    EXPECT_THAT(asked, ElementsAre(4, 8, 12, 16));
    EXPECT_EQ(Store::GetInt("show-rating-count"), 3);
}

TEST_F(PacingTest, AVipGetsElevenBonusesWithoutAnAd) {
    M::UnlockVIP();
    // The twelfth win is the first one that offers the ad.
    for (int win = 1; win <= 12; ++win)
        EXPECT_EQ(M::IsShowx4RewardAds(5), win == 12);
}

TEST_F(PacingTest, ALosingStreakOffersTheChestOnce) {
    M::remoteConfigValue.countConsecutiveLoseLevelsShowMysteryChest = 2;
    GamePlaySceneShared::battleResult = BattleResult::Lose;
    // The limit is two losses: the first is too few, the second brings the chest, and the third
    // brings nothing more.
    for (const ArrivalOffer offer :
         {ArrivalOffer::None, ArrivalOffer::MysteryChest, ArrivalOffer::None}) {
        M::IncreaseCountLoseTime();
        EXPECT_EQ(M::IsShowMysteryChestOrFlashTroop(), offer);
    }
}

} // namespace

} // namespace vex
