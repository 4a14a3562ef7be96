/*
 * Drives the camp board with simulated fingers and compares the camp data, the visible effects and
 * the popups with what should follow. A test gives Start a comma-separated board, in which the
 * place of an entry is its slot number and an empty entry is an empty slot. Drag, or Press, Move
 * and Release, then play the input, and SlotsShowing lists the slots where an effect is visible.
 */
#include "support/CampTest.h"

#include "engine/animation/Rig.h"
#include "engine/render/Image.h"
#include "game/common/UnitGroup.h"
#include "game/home/camp/SlotUnit.h"
#include "game/state/Shared.h"

namespace vex {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoardTest : public CampTest {
protected:
    /// The slots at which the hint starts and ends its next round, if it shows.
    std::vector<int> HintWay() {
        const Node& hand = At("hand-guide");
        std::vector<int> way;
        // Two looks, 1.7 seconds apart, so a call takes 3.4 seconds of game time. A hidden hand,
        // or one between slots, adds no entry.
        for (int end = 0; end < 2; ++end) {
            for (int index = 0; index < 15; ++index)
                if (hand.IsActive() &&
                    glm::distance(hand.Position(), Slot(index).Position()) < 0.01f)
                    way.push_back(index);
            RunSeconds(1.7f);
        }
        return way;
    }
};

TEST_F(BoardTest, ADropMergesSwapsOrMoves) {
    Start("Archer-3,Archer-3,Orc-10,,,Orc-10,Ninja-1");
    EXPECT_THAT(SlotsShowing("fx-partner"), ElementsAre(0, 1));
    // Two troops of the top level 10 can't merge, so they swap and the board looks the same. Then
    // the Ninja and an Orc change places, the other Orc moves to the free slot 7, and slot 3,
    // still closed, turns the Archer away.
    Drag(2, 5);
    Drag(6, 2);
    Drag(5, 7);
    Drag(0, 3);
    EXPECT_EQ(MainModel::campData, Board("Archer-3,Archer-3,Ninja-1,,,,Orc-10,Orc-10"));
    Drag(0, 1);
    EXPECT_EQ(MainModel::campData, Board(",Archer-4,Ninja-1,,,,Orc-10,Orc-10"));
    EXPECT_THAT(SlotsShowing("fx-partner"), IsEmpty());
}

TEST_F(BoardTest, AHeldTroopKeepsUpWithTheFingerAndLandsOnTheLastSlotEntered) {
    Start("Archer-3");
    const Node& view = Camp::GetSlot(0).Unit()->Self();
    const auto grip = [&] { return view.Position() - Input::PointerWorldPosition(); };
    Press(Pixel(Slot(0)));
    const Vec2 first = grip();
    // The third point lies off the slots. The troop follows it there, but the landing mark stays
    // on 6, and Release puts the troop there.
    for (const Vec2& pixel : {Pixel(Slot(0)) + Vec2(2, 1), Pixel(Slot(6)) + Vec2(30), Vec2(5)}) {
        Move(pixel);
        EXPECT_LT(glm::distance(grip(), first), 1e-3f);
    }
    EXPECT_THAT(SlotsShowing("fx-landing"), ElementsAre(6));
    Release();
    EXPECT_EQ(MainModel::campData, Board(",,,,,,Archer-3"));
    EXPECT_THAT(SlotsShowing("fx-landing"), IsEmpty());
}

TEST_F(BoardTest, ASlotHidesItsTileAndRefusesAnEleventhLevel) {
    Start("Orc-10");
    SlotUnit& slot = Camp::GetSlot(0);
    const Image& tile = Slot(0).At("tile").Require<Image>();
    slot.SetTransparent(0.5f);
    slot.HideTile();
    EXPECT_EQ(tile.GetColor().a, 0);
    slot.ShowTile();
    EXPECT_EQ(tile.GetColor().a, 0.5f);

    EXPECT_EQ(slot.Upgrade(), Troop("Orc-10"));
    ExpectErrors({"unit lv = 11 | max unit lv = 10"});
}

TEST_F(BoardTest, AMergeOffersTheLevelBeforeAndThenAnnouncesTheNewOne) {
    std::vector<std::pair<PopupType, const UnitGroupInfo*>> opened;
    const Subscription watch =
        MainController::openPopupEvent.Subscribe([&](PopupType type, const PopupData& data) {
            opened.emplace_back(type, std::get<const UnitGroupInfo*>(data));
        });
    MainModel::remoteConfigValue.mergeLevelFlashTroop = {"", "5"};
    Start("Archer-4,Archer-4");
    Drag(0, 1);
    // The flash offer carries the level just used up and comes first. Deploying from the barrack
    // opens the two in the other order.
    EXPECT_THAT(opened, ElementsAre(std::pair(PopupType::FlashTroop, Troop("Archer-4")),
                                    std::pair(PopupType::UnlockUnit, Troop("Archer-5"))));
}

TEST_F(BoardTest, EveryTroopStaysWithinItsOwnTile) {
    // The largest figures and the fullest squads of a late board, on every row.
    Start("IronGuard-9,ThunderBeast-5,IronTitan-5,Orc-8,Cyclops-6,Angel-6,Witch-6,Gandalf-7,"
          "ThunderBeast-5,Viking-6,IronTitan-5,Cyclops-6,Orc-8,Ninja-7,Shotgun-7");
    RunSeconds(1);
    for (int index = 0; index < 15; ++index) {
        const Rect tile = Slot(index).WorldRect();
        for (const Rig* figure : Slot(index).At("stand").GetAllInChildren<Rig>()) {
            // The bounds are in the figure's own space, so they go through ToWorld before the tile
            // can be compared with them.
            const Rect drawn = figure->Self().ToWorld().Bounds(const_cast<Rig*>(figure)->Bounds());
            EXPECT_TRUE(tile.Contains(drawn.min) && tile.Contains(drawn.max))
                << index << " " << figure->Self().Path();
        }
    }
}

TEST_F(BoardTest, OnlyTheFirstPartnerIsMarkedAndASecondFingerChangesNothing) {
    Start("Archer-2,Archer-2,Archer-2");
    Press(Pixel(Slot(2)));
    Move(Pixel(Slot(6)));
    EXPECT_THAT(SlotsShowing("fx-can-merge"), ElementsAre(0));
    EXPECT_THAT(SlotsShowing("info-panel"), ElementsAre(6));

    // A hit test finds nothing here while a troop is held, so the direct call checks that the slot
    // itself ignores a second finger.
    Camp::GetSlot(1).OnPointerDown({});
    EXPECT_EQ(Input::HitTest(Pixel(Slot(1))), nullptr);
    Release();
    EXPECT_EQ(MainModel::campData, Board("Archer-2,Archer-2,,,,,Archer-2"));
    EXPECT_EQ(Input::HitTest(Pixel(Slot(1))), &Slot(1));
    EXPECT_THAT(SlotsShowing("fx-can-merge"), IsEmpty());
}

TEST_F(BoardTest, TheHintJoinsTheFirstPairUntilLevelTen) {
    MainModel::level = 5;
    Start(",Orc-1,,,,Ninja-1,,,,,,Orc-1,Ninja-1");
    // The Ninjas on 5 and 12 would merge as well; the pair with the lower first slot wins.
    EXPECT_THAT(HintWay(), ElementsAre(1, 11));
    RunSeconds(4);
    EXPECT_THAT(HintWay(), ElementsAre(1, 11));
    MainModel::level = 11;
    Tap(Slot(1));
    EXPECT_THAT(HintWay(), IsEmpty());
}

TEST_F(BoardTest, TheMergeTutorialLocksOtherSlotsButNeverItsOwnGoal) {
    MainModel::level = 1;
    Start("SwordMan-1,,,,,,SwordMan-1,,,,SwordMan-1");
    TutorialShared::isOn = true;
    TutorialShared::onPlayMerge.Raise({0, 6, 10});
    Drag(6, 1);
    EXPECT_THAT(HintWay(), ElementsAre(6, 0));

    TutorialShared::onStopMerge.Raise();
    for (const int slot : {0, 6, 10})
        Drag(slot, slot + 1);
    // The event names the old slots, though the troops now stand on 1, 7 and 11. Hand and goal go
    // by where the troops are.
    TutorialShared::onPlayMerge.Raise({0, 6, 10});
    EXPECT_THAT(HintWay(), ElementsAre(1, 7));
    int passed = 0;
    const Subscription watch = MainController::onPassTutorialMerge.Subscribe([&] { ++passed; });
    Drag(1, 7);
    EXPECT_EQ(passed, 1);
}

TEST_F(BoardTest, ANewColumnOpensAndCentresTheBoard) {
    Start("Archer-1");
    EXPECT_NE(At("matrix").AnchoredPosition().x, 0);
    MainController::UnlockNewSpaces();
    EXPECT_EQ(At("matrix").AnchoredPosition().x, 0);
    // Five slots make a row, so these are the last column. Slot 8 is the fourth of its row, in the
    // column just opened.
    EXPECT_THAT(SlotsShowing("lock"), ElementsAre(4, 9, 14));
    Drag(0, 8);
    EXPECT_EQ(MainModel::campData[8], Troop("Archer-1"));
}

} // namespace
} // namespace vex
