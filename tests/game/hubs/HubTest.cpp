/*
 * Calls the two hubs directly, without a scene, and checks what they change in the model, write to
 * the store, report as events and ask to have shown. HubTest listens to openPopupEvent in place of
 * the popup host and notes the type and data of each request. Troops that are announced while
 * another popup has its turn wait in unitUnlockQueue. Restart stands for a killed game: what was
 * not saved by then is gone.
 */
#include "engine/storage/Store.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/state/MissionManager.h"
#include "game/state/Shared.h"
#include "game/state/UnitRarityData.h"
#include "support/EventRecorder.h"
#include "support/GameTest.h"

namespace vex {

namespace {

using M = MainModel;
using Hub = MainController;
using enum PopupType;
using testing::ElementsAre;

/// Stands where the popup host does, and notes what it is asked to show.
class HubTest : public GameTest {
protected:
    static void FillCamp() {
        // Each pass fills the slot it found, and the loop ends when no open slot is left.
        while (M::FirstFreeSlot() < GameConstant::MAX_SLOT_COUNT)
            M::UpdateCampData(M::FirstFreeSlot(), UnitClass::SwordMan, 1);
    }

    void OnOpen(PopupType type, const PopupData& data) {
        // Both lists grow together, so shown[i] belongs to opened[i].
        opened.push_back(type);
        shown.push_back(data);
        // The real popup unlocks its feature; without this the same feature would be announced
        // again at the next recruit.
        if (type == UnlockFeature)
            Hub::UnlockNewFeature();
    }

    std::vector<PopupType> opened;
    std::vector<PopupData> shown;

private:
    // Declared after the two lists, so it is destroyed before them and no late event can write to
    // a dead list.
    Subscription _host = Hub::openPopupEvent.Subscribe(std::bind_front(&HubTest::OnOpen, this));
};

TEST_F(HubTest, RecruitsSkipClosedSlotsAndThenAnnounceTheBarrackOnce) {
    for (int i = 0; i < 3; ++i)
        Hub::RecruitNewUnit(UnitClass::Archer, 1);
    // Slots 3 and 4 are closed, so the recruits go on at slot 5 and leave 3 empty.
    EXPECT_EQ(M::campData[3], nullptr);
    EXPECT_EQ(M::campData[5], Troop("Archer-1"));

    FillCamp();
    M::featureUnlockId = 4;
    Hub::RecruitNewUnit(UnitClass::Orc, 1);
    Hub::RecruitNewUnit(UnitClass::Orc, 2);
    EXPECT_THAT(opened, ElementsAre(UnlockFeature));
    EXPECT_THAT(M::barrackData, ElementsAre(Troop("Orc-2"), Troop("Orc-1")));
    EXPECT_EQ(Store::GetInt("feature-unlock"), 4);
}

TEST_F(HubTest, AFeatureIsDueOnceItsLevelIsPassed) {
    M::level = 1;
    EXPECT_FALSE(M::IsLevelUnLockFeature());
    GameController::NextLevel();
    EXPECT_TRUE(M::IsLevelUnLockFeature());
    Hub::UnlockNewFeature();
    EXPECT_FALSE(M::IsLevelUnLockFeature());
}

TEST_F(HubTest, DeployingMergesEqualsAndSwapsTheRest) {
    const auto deploy = [](const char* inCamp, const char* fromBarrack) {
        M::campData[2] = Troop(inCamp);
        M::barrackData = {Troop(fromBarrack)};
        // Takes the slot and troop of both sides, so the two lists must be filled before the call.
        Hub::SwapUnitBetweenCampAndBarrack(2, M::campData[2], 0, M::barrackData[0]);
    };
    deploy("Archer-10", "Archer-10");
    // Level 10 has nothing above it, so the equal pair is swapped instead of merged, and no popup
    // opens for it.
    EXPECT_THAT(M::barrackData, ElementsAre(Troop("Archer-10")));

    deploy("Archer-4", "Archer-4");
    EXPECT_EQ(M::campData[2], Troop("Archer-5"));
    EXPECT_TRUE(M::barrackData.empty());
    ASSERT_THAT(opened, ElementsAre(UnlockUnit, FlashTroop));
    // The flash offer carries the level before the merge, 4, although the camp now holds level 5.
    EXPECT_EQ(std::get<const UnitGroupInfo*>(shown[1]), Troop("Archer-4"));
    EXPECT_TRUE(PopupFlashTroopShared::isMergeFlashTroop);
}

TEST_F(HubTest, MergingAllAnnouncesOnlyTheBestOfEachClass) {
    for (const char* name : {"Orc-5", "Orc-5", "Orc-4", "Orc-4", "Ninja-1", "Ninja-1"})
        M::AddUnitToBarrack(Troop(name));
    Hub::MergeAllBarrack();
    ASSERT_THAT(opened, ElementsAre(UnlockUnit));
    // The two Orc-4 make a third Orc-5, and two of those make an Orc-6. The Orc-5 left over is not
    // announced, and the Ninja waits its turn in the queue.
    EXPECT_EQ(std::get<const UnitGroupInfo*>(shown[0]), Troop("Orc-6"));
    EXPECT_THAT(Hub::unitUnlockQueue, ElementsAre(Troop("Ninja-2")));
}

TEST_F(HubTest, AKillOnTheGiftsPopupDoesNotPayItAgain) {
    Hub::ClaimDailyGift(RewardConfig::OfGold(500), 0);
    Restart();
    EXPECT_TRUE(M::checkedIn);
    Hub::ClaimDailyGiftX2({RewardConfig::OfGold(5), RewardConfig::OfDiamond(5)});
    Restart();
    EXPECT_EQ(M::attendanceDay, 2);
    // 1000 at the start, 500 from the gift and 5 from the bonus. A gift paid again after a restart
    // would show here.
    EXPECT_EQ(M::totalGold, 1505);

    // Index 6 pays two troops and leaves the gold that was passed in unpaid.
    Hub::ClaimDailyGift(RewardConfig::OfGold(500), 6);
    EXPECT_EQ(M::totalGold, 1505);
    EXPECT_THAT(Hub::unitUnlockQueue, ElementsAre(Troop("ThunderBeast-1"), Troop("IronTitan-1")));
}

TEST_F(HubTest, TroopsWonInBattleArePaidOnceAndAnnouncedInTurn) {
    // Just Orc and Ninja come through. Witch asks for level 11, which is past the top level of 10.
    M::unitRewardIngame = {{"", 0}, {"Orc", 2}, {"Dragon", 1}, {"Witch", 11}, {"Ninja", 1}};
    Hub::GetRewardUnitFromIngame();
    EXPECT_THAT(opened, ElementsAre(UnlockUnit));
    EXPECT_THAT(Hub::unitUnlockQueue, ElementsAre(Troop("Ninja-1")));

    Restart();
    EXPECT_TRUE(M::unitRewardIngame.empty());
    // Both troops are still in the camp after the restart, so paying them and clearing the debt
    // were saved together.
    EXPECT_EQ(std::ranges::count(M::campData, nullptr), 10);
}

TEST_F(HubTest, AKillOnTheFirstUnlockPopupNeitherRepeatsNorLosesATroop) {
    // The next troop joins right after the popup's save, so it sees what a kill would leave.
    std::vector<std::string> stillOwed;
    const Subscription joined = Hub::onChangeCamp.Subscribe(
        [&] { stillOwed.push_back(Store::GetString("saved-unit-rewards-ingame")); });
    M::unitRewardIngame = {{"Orc", 2}, {"Ninja", 1}};
    Hub::GetRewardUnitFromIngame();
    // By the second reading the Orc is struck off and the Ninja is still owed. Saving the whole
    // list would pay the Orc twice, and clearing it at once would lose the Ninja.
    EXPECT_THAT(stillOwed, ElementsAre("", "Ninja:1"));
}

TEST_F(HubTest, TheUnlockPopupsSaveHoldsTheBooksReward) {
    Hub::AnnounceIfNew(Troop("Orc-2"), true);
    // Opening the popup saves the game, so the book's entry for the Orc must be made before that.
    EXPECT_EQ(Store::GetString("units-unlocked-reward-status"), "SwordMan:0;Orc:0");
}

TEST_F(HubTest, BoughtChestsDrawAfreshButAFreeOneKeepsItsTroop) {
    M::isUnlockBarrack = true;
    M::totalDiamond = 100;
    const Reward chest = RewardConfig::OfRandomTroop({{0, 1}});
    Hub::GetFreeSpecialChest(chest);
    // The free chest keeps its draw in the reward object, so opening it again gives the same
    // troop.
    const UnitGroupInfo* drawn = chest->UnitInfo();
    Hub::GetFreeSpecialChest(chest);
    EXPECT_EQ(std::ranges::count(M::campData, drawn), 2);

    Hub::PurchaseX10SpecialChest(90, chest);
    const RewardList& bought = std::get<RewardList>(shown.back());
    EXPECT_EQ(bought.size(), 10);
    // If the ten bought chests shared the draw of the object passed in, all ten would be equal.
    EXPECT_LT(std::ranges::count(bought, drawn, &RewardConfig::UnitInfo), 10);
    EXPECT_EQ(M::totalDiamond, 10);
    EXPECT_THAT(Store::GetString("unit-unlock-form-other-source-in-unit-rarity-data"),
                testing::HasSubstr(ToString(drawn->unitClass)));
}

TEST_F(HubTest, SpinTroopsLagBehindThePlayersOwn) {
    for (const char* name : {"IronTitan-5", "IronTitan-8", "ThunderBeast-6"})
        M::AddUnitToBarrack(Troop(name));
    PopupSpinShared::currentPage = 1;
    Hub::CompleteSpin({.troopRewards = {{{.legendRatio = 1}, 1, true}}}, 3,
                      CostCenterSourceType::free);
    const RewardList& won = std::get<RewardList>(shown.back());
    ASSERT_EQ(won.size(), 3);
    // One below the weakest troop the player owns, which is level 5.
    EXPECT_EQ(won[0]->UnitInfo()->level, 4);
    EXPECT_TRUE(PopupCongratulationShared::isAdsBonus);
    // A spin counts once for the mission, however many rewards it brings.
    EXPECT_EQ(Store::GetString("mission-daily-stats"), "spin:1");
}

TEST_F(HubTest, TheBonusGrantLeavesOutRandomTroops) {
    const RewardList rewards{RewardConfig::ParseString("50-gold"),
                             RewardConfig::ParseString("Orc-1"),
                             RewardConfig::OfRandomTroop({{1}})};
    Hub::GetReward(rewards, "bonus", CostCenterSourceType::rewarded_ad, 2);
    // The factor 2 turns 50 gold into 100 on top of the starting 1000. Orc-1 is paid twice as well
    // but queued once, and no popup opens.
    EXPECT_EQ(M::totalGold, 1100);
    EXPECT_EQ(std::ranges::count(M::campData, nullptr), 10);
    EXPECT_THAT(Hub::unitUnlockQueue, ElementsAre(Troop("Orc-1")));
    EXPECT_TRUE(opened.empty());
}

TEST_F(HubTest, SkippingABonusLevelChangesTheSkyAndUnlocksQuietly) {
    M::levelConfig.levels = {{}, {.levelType = "bonus"}, {}};
    std::vector<int> unlockedAt;
    const Subscription unlock =
        GameController::onUnlockNewLevel.Subscribe([&] { unlockedAt.push_back(M::levelTH); });
    GameController::SkipLevel();
    GameController::SkipLevel();
    // The first skip raises the event while levelTH is still 0. The second one leaves the bonus
    // level and raises nothing.
    EXPECT_THAT(unlockedAt, ElementsAre(0));
    EXPECT_EQ(M::levelPlaying, 2);
    EXPECT_EQ(M::backgroundIndex, 1);
    EXPECT_EQ(M::GetLevelBonusPassed(), 1);
    // The one bonus level lies behind the player, and -1 says that no other follows.
    EXPECT_EQ(M::GetLevelBonusNext(), -1);
}

TEST_F(HubTest, SkippingALevelPlayedAgainLeadsToTheUnlockedOneAndUnlocksNothing) {
    M::levelConfig.levels = {{}, {.levelType = "bonus"}, {}, {}, {}};
    struct Case {
        int playing, unlocked, next, unlocks, sky;
    };
    // A bonus level changes the sky, also when it is played again.
    for (const Case& skip : {Case{0, 3, 3, 0, 0}, {1, 3, 3, 0, 1}, {3, 3, 4, 1, 0}}) {
        M::levelPlaying = skip.playing;
        M::levelTH = skip.unlocked;
        M::backgroundIndex = 0;
        int unlocks = 0;
        // Made anew for each case, so that it counts for that case's own counter.
        const Subscription unlock = GameController::onUnlockNewLevel.Subscribe([&] { ++unlocks; });
        GameController::SkipLevel();
        EXPECT_EQ(M::levelPlaying, skip.next) << skip.playing << " of " << skip.unlocked;
        EXPECT_EQ(M::levelTH, skip.next) << skip.playing << " of " << skip.unlocked;
        EXPECT_EQ(unlocks, skip.unlocks) << skip.playing << " of " << skip.unlocked;
        EXPECT_EQ(M::backgroundIndex, skip.sky) << skip.playing << " of " << skip.unlocked;
    }
}

TEST_F(HubTest, OnlyTheHomeHubSavesAtAPopup) {
    GameController::OpenPopup(Pause);
    GameController::ClosePopup(Pause);
    // Must come before the home hub closes a popup, since the key stays in the store once it is
    // written.
    EXPECT_FALSE(Store::HasKey("user-coin"));
    Hub::ClosePopup(Shop);
    EXPECT_TRUE(Store::HasKey("user-coin"));
}

TEST_F(HubTest, ListenersSeeEachChangeInItsOwnOrder) {
    using Game = GameController;
    std::vector<std::string> heard;
    const auto note = [&](const char* what, int value) {
        heard.push_back(what + std::to_string(value));
    };
    // Each listener notes the model's value at the moment of its event, which shows whether the
    // hub changes the value before or after raising it.
    const Subscription listeners[] = {
        Game::onPickUpKey.Subscribe([&](ObjectKey*) { note("keys ", M::keyCount); }),
        Game::onFreezeBattle.Subscribe([&] { note("frozen ", BattleFieldShared::isFreeze); }),
        Game::onDoSkillTeamate.Subscribe(
            [&](const std::string&) { note("first ", M::isFirstTimeShowSkill); }),
        Game::onSuperRetry.Subscribe([&](bool) { note("super ", M::isSuperRetry); }),
        Game::onSuperGodRetry.Subscribe([&](bool) { note("god ", M::isSuperGodRetry); }),
        Game::onClaimBonusReward.Subscribe([&](int) { note("gold ", M::totalGold); }),
        Hub::onGetFreeTroopInShop.Subscribe([&] { note("free ", M::freeShopTroop); }),
        Hub::onShowRewardTreasure.Subscribe([&] { note("treasure ", M::keyCount); }),
    };
    Game::PickUpKey(nullptr);
    Game::FreezeBattle();
    Game::DoSkillTeamate("Archer");
    Game::SuperRetry(true);
    Game::SuperGodRetry(true);
    Game::ClaimBonusReward(500, CostCenterSourceType::free);
    Hub::GetFreeTroopInShop();
    Hub::ShowRewardTreasure();
    // Keys, both retries and gold have changed when their events arrive. Freeze, first skill and
    // free troop still show the old value, and the last check confirms that they change
    // afterwards. Swapping the two steps in a hub would change what its listeners read.
    EXPECT_THAT(heard, ElementsAre("keys 1", "frozen 0", "first 1", "super 1", "god 1", "gold 1500",
                                   "free 1", "treasure 1"));
    EXPECT_TRUE(BattleFieldShared::isFreeze && !M::isFirstTimeShowSkill && M::freeShopTroop == 0);
}

TEST_F(HubTest, EachAmountThatMovesIsReportedWithItsItem) {
    const auto report = [](const char* event, std::string currency, std::string item) {
        using testing::HasSubstr;
        // Matches parts of the line, so other fields may stand around them.
        return AllOf(HasSubstr(event), HasSubstr(R"("name":")" + currency),
                     HasSubstr(R"("item":")" + item + '"'));
    };
    EventRecorder events;
    Hub::OpenMoneyTreasure(50, false);
    // A price of 0 moves no money and leaves no line, so four calls give three reports.
    Hub::BuyItemOffer(0, CurrencyUnit::Gold, Troop("SwordMan-1"));
    Hub::BuyItemOffer(20, CurrencyUnit::Diamond, Troop("SwordMan-1"));
    Hub::BuyFastUnitPack(nullptr, "RARE", 300, CurrencyUnit::Gold);
    EXPECT_THAT(events.TakeLines(), ElementsAre(report("source", "diamond", "money_treasure"),
                                                report("sink", "diamond", "item_offer"),
                                                report("sink", "gold", "fast_pack_rare")));
    EXPECT_EQ(Store::GetString("mission-daily-stats"), "earn-gold:0;buy-troop:1;recruit:1");
}

TEST_F(HubTest, PassLevelsAreReportedEvenPastTheLast) {
    EventRecorder events;
    MissionManager::missionLevel = 19;
    Hub::ClaimMissionReward({.id = 1, .exp = 2000});
    // One claim crosses two levels and reports both, the lower first, and not just the level it
    // ends on.
    EXPECT_THAT(events.TakeNames(), ElementsAre("MISSION_PASS_LEVEL_20", "MISSION_PASS_LEVEL_21"));
}

} // namespace

} // namespace vex
