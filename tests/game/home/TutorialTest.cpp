/*
 * Checks when the tutorial's hand and mask appear, what they leave in reach and what ends them. A
 * request goes through MainController, and the pointer then shows a copy of the wanted button on
 * its stage, which takes the tap in place of the original. Tutorial::isOn must go back to false
 * when the step ends, or the rest of the screen would stay out of reach.
 */
#include "game/home/tutorial/Tutorial.h"

#include "support/HomeTest.h"

namespace vex {
namespace {

using testing::ElementsAre;

class TutorialTest : public HomeTest {
protected:
    static void PointAt(FeatureType feature) {
        MainController::PlayTutorialPointButtonFeature(feature);
        RunSeconds(0.2f);
    }
    /// The name of the copy under the hand; empty while no pointer shows.
    static std::string Pointed() {
        const Node& stage = At("tutorial-pointer/stage");
        return stage.IsActive() ? stage.Child(0).name : "";
    }
    static void ForceFirstPack() {
        // The button carries the role that the tutorial searches for and must be in the camp
        // before the request. The popup is opened first, because the purchase is forced inside it.
        Template::FromJson(Json::Parse(R"({"name": "buy", "template": "ui/button",
                                           "TutorialTarget": {"role": "BuyCommonPack"}})"),
                           "test")
            .Instantiate(At("RecruitCamp/content"));
        MainController::OpenPopup(PopupType::RecruitCamp);
        MainController::PlayTutorialForceBuyUnitPack(true);
        RunSeconds(0.3f);
    }
};

TEST_F(TutorialTest, TheMergeLessonNeedsAPair) {
    Settle(1);
    MainModel::UpdateCampData(0, 6, true);
    Arrive();
    EXPECT_FALSE(Tutorial::isOn);
    // A pixel is found just when the button can be reached, so this also shows that no mask lies
    // over it.
    EXPECT_TRUE(Reach::PixelOf(At("btn-play")));
}

TEST_F(TutorialTest, APointerWaitsForPopupsAndLeavesOnlyItsButtonInReach) {
    Settle(30);
    Arrive();
    MainController::OpenPopup(PopupType::Setting);
    PointAt(FeatureType::Hero);
    // Replaces the request for the hero that is still waiting; after the popup closes, the hand
    // points at the book button for the shop.
    PointAt(FeatureType::Shop);
    EXPECT_EQ(Pointed(), "");

    Close(PopupType::Setting);
    RunFrames(3);
    EXPECT_EQ(Pointed(), "btn-book");
    EXPECT_EQ(Reach::Controls().size(), 1u);
    Tap("stage/btn-book");
    EXPECT_THAT(_opened, ElementsAre(PopupType::Setting, PopupType::TroopsBook));
    EXPECT_FALSE(Tutorial::isOn);
}

TEST_F(TutorialTest, TheCopyOfTheMineOpensItsPopup) {
    Settle(4);
    Arrive();
    PointAt(FeatureType::IdleReward);
    Tap("stage/mine");
    EXPECT_THAT(_opened, ElementsAre(PopupType::IdleReward));
}

TEST_F(TutorialTest, NoMaskShowsForAnEndedStepOrAMissingButton) {
    Settle(30);
    Arrive();
    MainController::PlayTutorialPointButtonFeature(FeatureType::Camp);
    // Takes the request back before a frame has run, so the hand must not turn up later.
    MainController::StopTutorialPointButtonFeature();
    PointAt(FeatureType::DailyReward);
    PointAt(FeatureType::Extra3Slots);
    EXPECT_EQ(Pointed(), "");
    EXPECT_FALSE(Tutorial::isOn);
}

TEST_F(TutorialTest, ItsPackOrClosingTheCampEndsAForcedPurchase) {
    Settle(2);
    Arrive();
    ForceFirstPack();
    ASSERT_EQ(Pointed(), "buy");
    // The copy has another parent than the original, yet must be drawn at the same size.
    EXPECT_NEAR(At("stage/buy").WorldRect().Size().x, At("content/buy").WorldRect().Size().x, 1e-3);
    MainController::PlayTutorialForceBuyUnitPack(false);
    EXPECT_EQ(Pointed(), "");

    ForceFirstPack();
    // Makes sure that the second lesson really runs, as otherwise closing the camp would prove
    // nothing.
    ASSERT_TRUE(Tutorial::isOn);
    Close(PopupType::RecruitCamp);
    EXPECT_FALSE(Tutorial::isOn);
}

TEST_F(TutorialTest, AForcedPurchaseGoesByWhatThePackCharges) {
    using enum TutorialRole;
    // The common pack costs 3000 and the rare one 4000. With 2999 neither can be paid; with 4000
    // the rare one is chosen at level 15, but not yet at level 2.
    MainModel::listPricePackConfig = {{{1, 3000}}, {{1, 4000}}};
    const struct {
        int level, gold;
        TutorialRole onList, onResult;
    } cases[] = {{2, 2999, CloseCamp, ResultNope},
                 {2, 4000, BuyCommonPack, ResultBuy},
                 {15, 3999, BuyCommonPack, ResultBuy},
                 {15, 4000, BuyRarePack, ResultBuy}};
    for (const auto& [level, gold, onList, onResult] : cases) {
        MainModel::level = level;
        MainModel::totalGold = gold;
        EXPECT_EQ(ForcedPurchase::OnPackList(), onList) << gold;
        // A new object for each case, because OnResult counts its calls.
        EXPECT_EQ(ForcedPurchase().OnResult("COMMON"), onResult) << gold;
    }

    ForcedPurchase purchase;
    for (int request = 0; request < 6; ++request)
        EXPECT_EQ(purchase.OnResult("COMMON"), ResultBuy);
    // The 4000 gold of the last case would still pay, so the seventh request is refused for its
    // number.
    EXPECT_EQ(purchase.OnResult("COMMON"), ResultNope);
}

} // namespace
} // namespace vex
