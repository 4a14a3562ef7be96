// What the popups do that a scenario's finger cannot reach, or its eye cannot see.

#include "engine/audio/Audio.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Reach.h"
#include "engine/ui/Toggle.h"
#include "game/common/AudioManager.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/MainController.h"
#include "game/popups/recruit/FastRecruitResult.h"
#include "game/popups/recruit/PopupRecruitCamp.h"
#include "game/popups/recruit/RecruitPack.h"
#include "game/popups/settings/PopupRateUs.h"
#include "game/popups/spin/PopupSpinItem.h"
#include "game/popups/spin/SpinRules.h"
#include "game/popups/treasure/PopupTreasure.h"
#include "support/GameTest.h"

namespace vex {
namespace {

// Every test gets its own scene with the popups, the recruit panels and one quick pack, and the
// helpers look nodes up in it by name.
class PopupScreensTest : public GameTest {
protected:
    Node& Open(PopupType type) {
        // The popup's node must bear the name that ToString gives its type. The short run lets the
        // opening get under way before a test looks inside.
        MainController::OpenPopup(type);
        RunSeconds(0.3f);
        return _scene.At(ToString(type));
    }

    /// Opens the tenth quick bronze pack, whose troop is rare, and stops in its bonus layout.
    FastRecruitResult& StartBonusLayout() {
        MainModel::level = 30;
        MainModel::isFirstTimeOpenUnitPack = false;
        // Nine opens make the next one the tenth, which the quick pack's pity of 10 turns into a
        // sure rare.
        MainModel::nTimeOpenPackBronze = 9;
        auto& result = _scene.At("quick-result").Require<FastRecruitResult>();
        result.ShowResult(QuickPack());
        RunSeconds(0.7f);
        // The drawn card has left the centre, which proves that the layout is under way. Without
        // this check the cancelling tests could pass with nothing to cancel.
        EXPECT_LT(result.Self().At("drawn").AnchoredPosition().x, 0);
        return result;
    }

    RecruitPack& QuickPack() const { return _scene.At("quick-pack").Require<RecruitPack>(); }

private:
    Node& _scene = Spawn(R"({"children": [
        {"template": "common/popups"}, {"template": "recruit/panels"},
        {"name": "quick-pack", "template": "recruit/quick-pack"}]})");
};

TEST_F(PopupScreensTest, ANewDrawCancelsTheBonusLayout) {
    FastRecruitResult& result = StartBonusLayout();
    // The flag turns the next draw into the first pack's archer, which has no bonus layout. It
    // must be set before ShowResult, which makes the draw.
    MainModel::isFirstTimeOpenUnitPack = true;
    result.ShowResult(QuickPack());
    // Two seconds outlast what was left of the old layout, so a step that survived the new draw
    // would show up in the checks below.
    RunSeconds(2);

    const Node& panel = result.Self();
    EXPECT_FALSE(panel.At("btn-get-all").IsActive());
    EXPECT_TRUE(panel.At("btn-nope").IsActive());
    EXPECT_THAT(panel.At("drawn").AnchoredPosition(), IsNear(0, 0));
    // The first pack's archer does not keep the last troop's type.
    const Sprite archers = UnitImageData::Get().TypeIcon(Troop("Archer-1")->unitType);
    EXPECT_EQ(panel.At("drawn/icon-type").Require<Image>().sprite, archers);
}

TEST_F(PopupScreensTest, HidingTheResultCancelsTheBonusLayout) {
    FastRecruitResult& result = StartBonusLayout();
    result.SetActive(false);
    // Time goes on after the hiding, so that a step still waiting would get its chance to switch
    // the nodes on.
    RunSeconds(2);
    // The whole result is hidden, so the node's own flag is read; a check that takes in the
    // parents would say inactive in any case.
    EXPECT_FALSE(result.Self().At("btn-get-all").ActiveSelf());
    EXPECT_FALSE(result.Self().At("twin").ActiveSelf());
}

TEST_F(PopupScreensTest, TheCampsCloseButtonCanBeHeld) {
    Node& popup = Open(PopupType::RecruitCamp);
    const Button& close = popup.At("btn-close").Require<Button>();
    // The close button is stopped and started by the popup, not by hiding it, so the test asks
    // whether the button runs.
    popup.Require<PopupRecruitCamp>().DisableButtons();
    EXPECT_FALSE(close.IsRunning());
    popup.Require<PopupRecruitCamp>().EnableButtons();
    EXPECT_TRUE(close.IsRunning());
}

TEST_F(PopupScreensTest, TheSoundSwitchMutesAtOnceAndReachesTheModelOnHiding) {
    // Called only so that the audio manager exists before the switch is turned.
    AudioManager::Instance();
    Open(PopupType::Setting).At("switch-sound").Require<Toggle>().SetOn(false);
    EXPECT_EQ(Audio::EffectsVolume(), 0);
    MainController::ClosePopup(PopupType::Setting);
    // Closing does not write the model at once. The new state arrives when the popup has finished
    // hiding, so code that reads soundState straight after ClosePopup still sees the old value.
    EXPECT_EQ(MainModel::soundState, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(MainModel::soundState, 0);
}

TEST_F(PopupScreensTest, TheRatingPopupOpensItself) {
    Node& popup = Open(PopupType::RateUsVexmarch);
    // The popup is hidden directly, without the controller, and its own handler must work while it
    // is inactive.
    popup.SetActive(false);
    popup.Require<PopupRateUs>().OnOpenBtn();
    EXPECT_TRUE(popup.IsActive());
}

TEST_F(PopupScreensTest, ABestPrizeShowsItsLevelInStarsUpToFour) {
    Node& popup = Open(PopupType::Treasure);
    const Node& stars = popup.At("stars");
    // The first prize is a level 2 troop, so two stars are lit.
    EXPECT_EQ(std::ranges::count_if(stars.Children(), &Node::IsActive), 2);
    EXPECT_FALSE(popup.At("prize-level").IsActive());

    // Level 5 is past the last star, so the whole row gives way to the number.
    popup.Require<PopupTreasure>().SetInfo(*Troop("Orc-5"));
    EXPECT_FALSE(stars.IsActive());
    EXPECT_TRUE(popup.At("prize-level").IsActive());
}

TEST_F(PopupScreensTest, AWheelStopsWithThePaidSlotUnderItsPointer) {
    Node& page = Open(PopupType::Spin).At("page-0");
    const LuckySpinData& wheel = MainModel::luckySpinConfig.luckySpinData.front();
    const Vec2 pointer = page.At("pointer").Position();
    const Vec2 hub = page.At("wheel").Position();
    for (int slot = 0; slot < 6; ++slot) {
        // No slot has this number, so a turn that never reports its stop fails the check below.
        int paid = -1;
        // The target is built like a drawn stop angle, the slot's rest angle less seven full
        // turns. The turn lasts one second, and the run of 1.1 seconds covers it, so the callback
        // fires while `paid` is still in scope.
        page.Require<PopupSpinItem>().Turn(SpinRules::RestAngle(slot) - 7 * 360, 1,
                                           [&paid](int landed) { paid = landed; });
        RunSeconds(1.1f);
        ASSERT_EQ(paid, slot);
        const Node& shown = page.At("slot-" + std::to_string(slot));
        EXPECT_NEAR(shown.At("icon").Position().x, pointer.x, 1) << slot;
        // The horizontal check alone would also accept the slot opposite the pointer; being above
        // the hub rules that out.
        EXPECT_GT(shown.At("icon").Position().y, hub.y) << slot;
        EXPECT_EQ(shown.At("amount").Require<Label>().text,
                  "x" + std::to_string(SpinRules::GetItemAmount(wheel.spinElements.at(slot))));
    }
}

TEST_F(PopupScreensTest, AChestsCloseButtonSitsBesideItsRibbonOnEveryScreen) {
    // The sizes run from 4:3 through 16:9 to an extra wide screen, and each is set before the
    // popup opens.
    for (const Vec2& screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}}) {
        Screen::SetSize(screen);
        for (const PopupType type :
             {PopupType::ChestUnlockUnit, PopupType::ChestLevelProgressReward}) {
            SCOPED_TRACE(ToString(type) + " at " + std::to_string(int(screen.x)));
            Node& popup = Open(type);
            RunSeconds(0.7f);
            const Node& close = popup.At("btn-close");
            const Rect button = close.WorldRect();
            const Rect ribbon = popup.At("ribbon").WorldRect();
            EXPECT_TRUE(Reach::PixelOf(close));
            // The button starts to the right of the ribbon, with a gap narrower than the button
            // itself.
            EXPECT_GT(button.min.x, ribbon.max.x);
            EXPECT_LT(button.min.x - ribbon.max.x, button.Size().x);
            // Taking the ribbon's own centre for x leaves only the height to test: the button's
            // middle must lie between the ribbon's top and bottom.
            EXPECT_TRUE(ribbon.Contains({ribbon.Center().x, button.Center().y}));
            MainController::ClosePopup(type);
            // The popup gets time to close before the next one opens, perhaps at another screen
            // size.
            RunSeconds(0.5f);
        }
    }
}

TEST_F(PopupScreensTest, TheHeroChoiceWrapsItsCardsForAnyNumberOfHeroes) {
    for (const int count : {1, 2, 4, 5, 8}) {
        SCOPED_TRACE(std::to_string(count) + " heroes");
        // Heroes left from the previous count would add cards, so the map is emptied first.
        MainModel::heroUnlocked = {};
        for (int i = 0; i < count; ++i)
            MainModel::heroUnlocked[ToString(MainModel::heroConfig.heroConfigs.at(i).heroClass)] =
                1;
        Node& popup = Open(PopupType::ChooseHero);
        RunSeconds(0.7f);
        const Rect panel = popup.At("content").WorldRect();
        const Node& heroes = popup.At("heroes");
        const Rect box = heroes.WorldRect();
        // Sums the card areas for the share of the box that they fill. Overlapping cards would
        // count twice, so this is a lower limit on filling and no test for overlap.
        float covered = 0;
        ASSERT_EQ(std::ssize(heroes.Children()), count);
        for (const Node* card : heroes.Children()) {
            const Rect drawn = card->WorldRect();
            EXPECT_TRUE(box.Contains(drawn.min) && box.Contains(drawn.max)) << card->name;
            covered += drawn.Size().x * drawn.Size().y;
        }
        // The box holds the cards with a margin, not a field of parchment.
        EXPECT_GT(covered / (box.Size().x * box.Size().y), 0.45f);
        const Rect confirm = popup.At("btn-confirm").WorldRect();
        EXPECT_TRUE(panel.Contains(box.min) && panel.Contains(box.max));
        EXPECT_TRUE(panel.Contains(confirm.min) && panel.Contains(confirm.max));
        // World y grows upwards, so this puts the confirm button wholly below the cards.
        EXPECT_LT(confirm.max.y, box.min.y);
        MainController::ClosePopup(PopupType::ChooseHero);
        RunSeconds(0.5f);
    }
}

} // namespace
} // namespace vex
