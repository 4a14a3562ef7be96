/*
 * Checks how troops move between the 15 slots of the camp and the barrack list. It starts with the
 * pure rules for arranging and suggesting, goes on to taps and drags on the home screen, and ends
 * with a long random run. MainModel's campData and barrackData are what the views must agree with,
 * and that agreement is checked again after each random gesture.
 */
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "game/common/ItemUnitInfo.h"
#include "game/common/PopupManager.h"
#include "game/common/UnitGroup.h"
#include "game/home/barrack/BarrackRules.h"
#include "game/home/barrack/PopupBarrack.h"
#include "support/CampTest.h"

#include <cstdlib>

namespace vex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using BarrackTest = CampTest;

// A board is written as rows of five slots, front row first, so the result fills slots 0 and 1,
// then 5 and 6, then 10. Six troops compete for five places, and SwordMan-1 is left out.
TEST_F(BarrackTest, ArrangingPicksTheBestAndPutsCloseFightersInFront) {
    // Picked: Witch-3, Orc-2, Archer-2, Boomer-2, Archer-1. The exchanges send the Witch back.
    EXPECT_EQ(ArrangeCamp(Troops("SwordMan-1,Boomer-2,Archer-1,Archer-2,Orc-2,Witch-3"), 5),
              Board("Orc-2,Witch-3,,,,Boomer-2,Archer-1,,,,Archer-2"));
    EXPECT_EQ(ArrangeCamp({}, 9), Board(""));
}

// A suggestion pairs a barrack index with a camp slot, and only slots 0 and 1 are on offer. Weaker
// is not a matter of level alone: Orc-2 may replace Archer-3, but not Orc-3. Without a worthwhile
// move the answer is empty.
TEST_F(BarrackTest, TheBarrackSuggestsAMergeThenAFreeSlotThenAWeakerTroop) {
    const auto suggest = [](std::string_view barrack, std::string_view camp) {
        return SuggestDeploy(Troops(barrack), Board(camp), {0, 1});
    };
    EXPECT_EQ(suggest("Orc-2,Archer-1", "Orc-2,Archer-1"), (Deploy{1, 1}));
    EXPECT_EQ(suggest("Orc-2", "Archer-1"), (Deploy{0, 1}));
    EXPECT_EQ(suggest("Orc-2", "Archer-2,Witch-1"), (Deploy{0, 1}));
    EXPECT_EQ(suggest("Orc-2", "Witch-2,Archer-3"), (Deploy{0, 1}));
    EXPECT_EQ(suggest("Orc-2", "Witch-2,Orc-3"), std::nullopt);
    EXPECT_EQ(suggest("", "Orc-2"), std::nullopt);
}

TEST_F(BarrackTest, MarksAndTheSelectionStayWithTheirTroopsWhileTheListScrolls) {
    Start(",,Orc-9", "Orc-9,Orc-9,Ninja-8,Ninja-7,Ninja-6,Ninja-5,Ninja-4,Ninja-3,Ninja-2,"
                     "Witch-1,Orc-1,Ninja-1,Archer-1,Archer-1");
    OpenBarrack();
    EXPECT_TRUE(Card(0).At("mark-camp").IsActive());
    // Card 0 has a twin in the barrack as well, but the mark for the camp wins and only one is
    // shown.
    EXPECT_FALSE(Card(0).At("mark-barrack").IsActive());
    EXPECT_THAT(SlotsShowing("fx-partner"), ElementsAre(2));
    Tap(Card(0));

    // Thirty steps of a seventieth of the screen width make a drag across about 43 percent of it,
    // which must scroll the list and not pick up card 6 for a deploy.
    Press(Pixel(Card(6)));
    for (int step = 1; step <= 30; ++step)
        Move(Input::PointerPixel() - Vec2(Screen::Size().x / 70, 0));
    Release();
    RunSeconds(2);
    EXPECT_FALSE(Camp::IsDeploy());
    ASSERT_TRUE(List().CellAt(13));
    // The marks must follow the entry a cell shows now. Only the two Archer-1 at 12 and 13 have a
    // partner in the barrack.
    for (const auto& [index, cell] : List().VisibleCells()) {
        EXPECT_FALSE(cell->At("mark-camp").IsActive());
        EXPECT_EQ(cell->At("mark-barrack").IsActive(), index >= 12);
    }
    // The card tapped before the scroll is still the selected one, so its Orc-9 goes to slot 0.
    Tap(At("btn-deploy"));
    Tap(Slot(0));
    EXPECT_EQ(MainModel::campData[0], Troop("Orc-9"));
}

TEST_F(BarrackTest, MergingAllCancelsAWaitingDeploy) {
    Start("", "Orc-10,Archer-1,Archer-1");
    OpenBarrack();
    Tap(Card(2), 0.3f);
    ASSERT_TRUE(Camp::IsDeploy());
    // The merge leaves two entries, so a deploy still waiting on index 2 would point past the end
    // of the list.
    Tap(At("btn-merge"));
    EXPECT_FALSE(Camp::IsDeploy());
    EXPECT_EQ(MainModel::barrackData, Troops("Orc-10,Archer-2"));
}

TEST_F(BarrackTest, AClosedBarrackStaysClosedAndEndsItsDeploy) {
    Start("", "Archer-1");
    OpenBarrack();
    Tap(Card(0), 0.3f);
    Tap(At("btn-leave"));
    RunSeconds(0.4f);
    EXPECT_FALSE(Camp::IsDeploy());
    // A late end of a deploy must not bring the closed barrack back.
    MainController::onDoneDeployUnit.Raise();
    EXPECT_EQ(PopupManager::nPopupOpening(), 0);
}

TEST_F(BarrackTest, TheMergeMaskShowsOnlyOverAPair) {
    Start("", "Archer-1,Archer-1");
    // The first round merges the only pair, so the second one runs without any. The force flag has
    // to be cleared both times, or it would linger with nothing to merge.
    for (const bool hasPair : {true, false}) {
        MainModel::forceMergeInBarrack = true;
        OpenBarrack();
        EXPECT_EQ(Reach::Controls().size() == 1, hasPair);
        Tap(At("btn-merge"));
        EXPECT_FALSE(At("mask-merge").IsActive());
        EXPECT_FALSE(MainModel::forceMergeInBarrack);
        At("Barrack").SetActive(false);
    }
}

TEST_F(BarrackTest, TheBarracksTutorialNeverLeavesTheCloseButtonOff) {
    Start("", "Archer-1");
    MainModel::isFirstTimeOpenBarrack = true;
    OpenBarrack();
    EXPECT_FALSE(At("Barrack/btn-close").Require<Button>().IsUsable());
    Tap(At("btn-auto"));
    EXPECT_TRUE(At("Barrack/btn-close").Require<Button>().IsUsable());
}

TEST_F(BarrackTest, TheBarracksTutorialHasTwoSteps) {
    Start("", "Archer-1");
    OpenBarrack();
    PopupBarrack& barrack = At("Barrack").Require<PopupBarrack>();
    barrack.PlayTutorial(2);
    // Step 3 does not exist, so it is reported and the hand of step 2 stays on; only stopping step
    // 2 removes it.
    barrack.StopTutorial(3);
    ExpectErrors({"Tutorial step is invalid"});
    EXPECT_TRUE(At("tutorial-hand-step-2-barrack").IsActive());
    barrack.StopTutorial(2);
    EXPECT_FALSE(At("tutorial-hand-step-2-barrack").IsActive());
}

TEST_F(BarrackTest, TheBarracksTutorialSkipsACardOutOfView) {
    // The Ninja-1 that matches the camp is the tenth card, index 9, which lies outside the visible
    // part, so there is no card for the hand to point at.
    Start("Ninja-1", "Orc-9,Orc-8,Orc-7,Orc-6,Orc-5,Orc-4,Orc-3,Orc-2,Ninja-2,Ninja-1");
    MainModel::isFirstTimeOpenBarrack = true;
    OpenBarrack();
    ASSERT_FALSE(List().CellAt(9));
    EXPECT_FALSE(At("tutorial-hand-step-2-barrack").IsActive());
}

/// A restless finger on the board and the barrack of the whole home screen.
class SlowCampTest : public CampTest {
protected:
    /// What no move may change: each class's worth in troops of level 0.
    static std::map<UnitClass, int> Worth() {
        // A troop of level n counts as 2 to the power n, so a merge keeps the sum: two Orc-9 are
        // 512 + 512, and one Orc-10 is 1024. A lost or doubled troop changes it.
        std::map<UnitClass, int> worth;
        for (const TroopList* troops : {&MainModel::campData, &MainModel::barrackData})
            for (const UnitGroupInfo* troop : *troops)
                if (troop)
                    worth[troop->unitClass] += 1 << troop->level;
        return worth;
    }

    void StartWithRandomArmy() {
        std::string barrack;
        const std::array classes{"SwordMan-", "Archer-", "Orc-", "Witch-"};
        for (int troop = 0; troop < 24; ++troop)
            barrack += classes[_random.Range(0, 4)] + std::to_string(_random.Range(1, 11)) + ",";
        // The camp begins with pairs that can merge, Archer-1 and Orc-9, and with two Witch-10,
        // which are at the top level and cannot.
        SetArmy("Archer-1,Archer-1,Orc-9,,,Orc-9,Witch-10,Witch-10", barrack);
        World::LoadScene("Home");
        // Waits out the time for which arrival holds the input.
        RunSeconds(1.6f);
        _scene = &World::Scene();
        OpenBarrack();
    }

    Vec2 AnySlot() { return Pixel(Slot(_random.Range(0, 15))); }

    Vec2 AnyPoint() {
        // Half of the points are slots, three in ten lie along the well, and the rest fall
        // anywhere, up to 40 percent of the screen beyond its edges.
        const int kind = _random.Range(0, 10);
        if (kind < 5)
            return AnySlot();
        if (kind < 8)
            return Pixel(At("well")) + Vec2(_random.Range(-0.3f, 0.3f) * Screen::Size().x, 0);
        return Vec2(_random.Range(-0.4f, 1.4f), _random.Range(-0.4f, 1.4f)) * Screen::Size();
    }

    /// Anywhere but on the menu, which would buy troops or leave for a battle.
    Vec2 AnyStart() {
        for (;;) {
            const Vec2 point = AnyPoint();
            const Node* hit = Input::HitTest(point);
            const auto holdsIt = [&](const char* path) { return hit->IsWithin(At(path)); };
            // The null test comes first, because holdsIt uses the hit node. A point over nothing
            // is a valid start too.
            if (!hit || std::ranges::any_of(std::array{"camp", "Barrack", "black-panel"}, holdsIt))
                return point;
        }
    }

    void Gesture() {
        const std::array buttons{"btn-deploy", "btn-deploy", "btn-merge", "btn-auto", "btn-leave"};
        // About one gesture in eight taps a button, and only while the play button is out of
        // reach. Listing btn-deploy twice doubles its share.
        if (_random.Range(0, 8) == 0 && !Reach::PixelOf(At("btn-play"))) {
            Tap(At(buttons[_random.Range(0, Count(buttons))]));
            return;
        }
        Press(AnyStart(), _random.Range(0, 2) * 0.25f);
        for (int moves = _random.Range(0, 4); moves > 0; --moves) {
            Move(AnyPoint());
            if (_random.Range(0, 20) == 0)
                Input::Wheel(Pixel(At("well")), {0, _random.Range(-9.0f, 9.0f)});
        }
        // A cancel may come before the release, so a release with no gesture left must do no harm.
        if (_random.Range(0, 15) == 0)
            Input::Cancel();
        Release();
        // At times no frame passes, so the next gesture can begin while the last one is still
        // settling.
        RunFrames(_random.Range(0, 4));
    }

    /// Takes away the notices that a merge brings, and now and then reopens the barrack.
    void Tidy() {
        for (Node* popup : PopupManager::Instance()->Self().Children())
            if (popup->name != "Barrack")
                popup->SetActive(false);
        if (!At("Barrack").IsActive() && _random.Range(0, 3) == 0)
            OpenBarrack();
    }

    void ExpectAtRest() const {
        EXPECT_EQ(Camp::s_slotIndexSelected, -1);
        EXPECT_FALSE(Camp::m_isHoverInBarrack);
        EXPECT_THAT(SlotsShowing("info-panel"), IsEmpty());
        for (int index = 0; index < 15; ++index) {
            // A filled slot holds exactly one view, showing the troop in campData and resting at
            // the slot's origin; an empty slot holds none.
            const std::vector<UnitGroup*> views = Slot(index).GetAllInChildren<UnitGroup>();
            ASSERT_EQ(Count(views), MainModel::campData[index] ? 1 : 0);
            EXPECT_TRUE(views.empty() || (views[0]->Data() == MainModel::campData[index] &&
                                          views[0]->Self().AnchoredPosition() == Vec2(0)));
        }
        EXPECT_TRUE(Reach::PixelOf(Slot(0)));
        EXPECT_TRUE(Input::IsEnabled());
        // The dark panel must be up exactly as long as a deploy is waiting; left behind, it could
        // block the screen.
        EXPECT_EQ(At("black-panel").IsActive(), Camp::IsDeploy());
        // One way onward must remain in either state: the play button when the barrack is closed,
        // the leave button when it is open.
        if (!At("Barrack").IsActive()) {
            EXPECT_TRUE(Reach::PixelOf(At("btn-play")));
            return;
        }
        EXPECT_TRUE(At("btn-leave").Require<Button>().IsUsable());
        ASSERT_EQ(List().EntryCount(), Count(MainModel::barrackData));
    }

    void ExpectEveryCardInItsCell() const {
        EXPECT_EQ(At("carrier").ChildCount(), 0);
        for (const auto& [index, cell] : List().VisibleCells())
            EXPECT_EQ(cell->GetInChildren<ItemUnitInfo>()->data, MainModel::barrackData.at(index));
    }

    /// VEXMARCH_GESTURES asks for a longer run than `usual`.
    static int GestureCount(int usual) {
        // Without a readable number in the variable the usual count applies.
        const char* wanted = std::getenv("VEXMARCH_GESTURES");
        return ParseInt(wanted ? wanted : "").value_or(usual);
    }

    // The fixed seed repeats the same gestures in each run, so the round and gesture named in a
    // failure can be reached again.
    RandomStream _random{7};
};

TEST_F(SlowCampTest, NoGestureLosesATroopOrLocksTheScreen) {
    Settle(30);
    int merges = 0;
    int deploysAndStores = 0;
    // Declared after the counters their callbacks refer to, so the subscriptions end before the
    // counters do.
    const Subscription watches[] = {MainController::onMergeUnit.Subscribe([&] { ++merges; }),
                                    MainController::onSwapUnitBetweenCampAndBarrack.Subscribe(
                                        [&](int) { ++deploysAndStores; })};
    // Gestures come in rounds of 100, rounded down; the usual 4000 make 40 rounds, each with a new
    // army.
    const int rounds = GestureCount(4000) / 100;
    for (int round = 0; round < rounds; ++round) {
        if (round % 15 == 14)
            MainController::UnlockNewSpaces();
        StartWithRandomArmy();
        const auto worth = Worth();
        for (int gesture = 0; gesture < 100; ++gesture) {
            Gesture();
            Tidy();
            EXPECT_EQ(Worth(), worth);
            ExpectAtRest();
            // The asserts in ExpectAtRest only leave that function, so this one ends the whole run
            // at the first broken gesture.
            ASSERT_FALSE(HasFailure()) << "round " << round << ", gesture " << gesture;
        }
        // Cards may still be on the carrier and the barrack may be closed, so both are settled
        // before the cards are compared.
        RunSeconds(0.4f);
        OpenBarrack();
        ExpectEveryCardInItsCell();
    }
    // A run in which gestures moved nothing would pass all the checks above, so a minimum of real
    // merges and exchanges is required.
    EXPECT_GT(merges, 10);
    EXPECT_GT(deploysAndStores, 200);
}

} // namespace
} // namespace vex
