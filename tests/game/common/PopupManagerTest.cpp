/*
 * Drives the popup manager through the open and close requests of the two hubs and checks which
 * popups are active, at what scale and with what data. The fixture spawns a host with ready-made
 * overlays named after popup types, so a test finds a popup by the name of its type. Opening makes
 * the overlay active and lets it read the shared popup data; closing plays an animation before the
 * overlay disappears. Popup data, reward queues and tutorial flags are static, so they are set
 * before the request that reads them.
 */
#include "game/common/PopupManager.h"

#include "engine/render/Group.h"
#include "game/common/MoneyManager.h"
#include "game/common/Popup.h"
#include "game/common/PopupStyle.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/state/Shared.h"
#include "support/GameTest.h"

namespace vex {

namespace {

using enum PopupType;
using testing::ElementsAre;

/// Records the number that each of its openings brought.
class RecordingPopup : public Popup {
public:
    using Popup::Reopen;
    std::vector<int> openings;

private:
    // Runs on each activation, also for popups opened without data, so Data<int> has to cope with
    // a missing value.
    void OnEnabled() override { openings.push_back(Data<int>()); }
};

VEX_COMPONENT(RecordingPopup);

class PopupManagerTest : public GameTest {
protected:
    Node& At(std::string_view path) const { return _scene.At(path); }
    // The animation scales the "content" child, not the overlay itself.
    float ScaleOf(PopupType type) const { return At(ToString(type) + "/content").Scale().x; }
    // The plus button stands for the controls of the hub; its level limit must be passed, or it
    // stays hidden whatever the popups do.
    static bool CanBuyMoney() { return MoneyManager::Instance().Self().At("btn-add").IsActive(); }

    // The names follow the order of the host's children, so this also shows which popup was moved
    // to the end.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const Node* popup : At("popup-host").Children())
            if (popup->IsActive())
                names.push_back(popup->name);
        return names;
    }

    static void CloseAndWait(PopupType type) {
        MainController::ClosePopup(type);
        // The overlay stays active until its closing animation is over, and this wait outlasts it.
        RunSeconds(0.3f);
    }

private:
    // The "each" list makes one overlay per type. LevelInfo is not among them, which leaves it to
    // the manager to build that popup.
    Node& _scene = Spawn(R"({"children": [
        {"name": "camp"}, {"name": "land"}, {"name": "menu"},
        {"template": "common/popups", "args": {"camp": "camp", "bg": "land", "mainUI": "menu"},
         "children": [{"name": "$type", "template": "ui/overlay", "active": false,
           "RecordingPopup": {},
           "each": [{"type": "Shop"}, {"type": "Spin"}, {"type": "TroopsBook"}, {"type": "Pause"},
                    {"type": "Barrack"}, {"type": "Cheat"}, {"type": "UnlockUnit"},
                    {"type": "ChestLevelProgressReward"}, {"type": "Congratulation"},
                    {"type": "UnlockHero"}, {"type": "Win"}]}]}]})");
};

TEST_F(PopupManagerTest, BuildsAPopupOnceAtItsFirstOpening) {
    EXPECT_EQ(PopupManager::Instance()->Find(LevelInfo), nullptr);
    MainController::OpenPopup(LevelInfo);
    // The pointer stays valid after closing because the popup is hidden and not destroyed.
    const Node* built = PopupManager::Instance()->Find(LevelInfo);
    CloseAndWait(LevelInfo);
    EXPECT_EQ(PopupManager::nPopupOpening(), 0);

    GameController::OpenPopup(LevelInfo);
    EXPECT_THAT(Shown(), ElementsAre("LevelInfo"));
    EXPECT_TRUE(built->IsActive());
}

TEST_F(PopupManagerTest, APopupReadsItsDataOnlyWhenItBecomesActive) {
    auto& shop = At("Shop").Require<RecordingPopup>();
    MainController::OpenPopup(Shop, 3);
    MainController::OpenPopup(Pause);
    // Shop is already active, so it moves behind Pause in the order but does not read the 4.
    // Reopen activates it anew, which is why 5 follows 3 in the record.
    MainController::OpenPopup(Shop, 4);
    EXPECT_THAT(Shown(), ElementsAre("Pause", "Shop"));
    shop.Reopen(5);
    EXPECT_THAT(shop.openings, ElementsAre(3, 5));

    shop.Close();
    // The data is cleared at once, while the blocker stays until the closing animation ends.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(PopupManager::popupData));
    EXPECT_TRUE(At("popup-blocker").IsActive());
    RunSeconds(0.3f);
    EXPECT_THAT(Shown(), ElementsAre("Pause"));
    // Pause is still open, so the blocker belongs to the closing and not to open popups.
    EXPECT_FALSE(At("popup-blocker").IsActive());
}

TEST_F(PopupManagerTest, EachKindStartsAndRestsAtItsScale) {
    // Each case gives the scale in the first moment and at rest; Win and Pause have no growth and
    // start at full size.
    const std::tuple<PopupType, float, float> cases[] = {
        {Shop, 0, 0.85f}, {Spin, 0, 0.9f}, {TroopsBook, 0, 0.95f}, {Win, 1, 1}, {Pause, 1, 1}};
    for (const auto& [type, first, rest] : cases) {
        MainController::OpenPopup(type);
        EXPECT_EQ(ScaleOf(type), first) << ToString(type);
        RunSeconds(0.35f);
        EXPECT_EQ(ScaleOf(type), rest) << ToString(type);
    }
}

TEST_F(PopupManagerTest, TheCheatPopupOfABattleIsVisibleWhenItOpensAgain) {
    World::Scene().name = "InGame";
    MainController::OpenPopup(Cheat);
    CloseAndWait(Cheat);
    MainController::OpenPopup(Cheat);
    // No time passes after the second opening, so the popup must be at its resting scale at once.
    EXPECT_EQ(ScaleOf(Cheat), 0.85f);
}

TEST_F(PopupManagerTest, OnlyADrainingPopupOpensWhatWaits) {
    // All four kinds of waiting popup are filled, so a missing one would show in the list.
    MainController::unitUnlockQueue = {Troop("Archer-2"), Troop("Archer-3")};
    MainController::levelProgressConfigsQueue.emplace_back();
    MainController::listRewardConfigQueue.emplace_back();
    PopupUnlockNewHeroShared::hasHeroUnlock = true;

    CloseAndWait(TroopsBook);
    EXPECT_THAT(Shown(), ElementsAre());
    // Spin was never opened, yet the request to close it still opens what waits.
    CloseAndWait(Spin);
    EXPECT_THAT(Shown(), ElementsAre("UnlockUnit", "ChestLevelProgressReward", "Congratulation",
                                     "UnlockHero"));
    // Only the first troop is taken; the other waits for a later closing.
    EXPECT_THAT(MainController::unitUnlockQueue, ElementsAre(Troop("Archer-3")));
    EXPECT_FALSE(MainModel::ishandGuideShow);
}

TEST_F(PopupManagerTest, ControlsReturnWithTheLastClosingUnlessATutorialShows) {
    // High enough for the plus button, so that only popups and the tutorial can hide it.
    MainModel::level = 10;
    MainController::OpenPopup(Shop);
    MainController::OpenPopup(Congratulation);
    // Shop is still open beneath, so this is not the last closing.
    MainController::ClosePopup(Congratulation);
    EXPECT_FALSE(CanBuyMoney());

    TutorialShared::isOn = true;
    CloseAndWait(Shop);
    EXPECT_FALSE(CanBuyMoney());

    TutorialShared::isOn = false;
    MainController::OpenPopup(Shop);
    CloseAndWait(Shop);
    EXPECT_TRUE(CanBuyMoney());
    EXPECT_TRUE(MainModel::ishandGuideShow);
}

TEST_F(PopupManagerTest, TheBarrackPushesTheCampUpAndHidesTheMenu) {
    MainController::OpenPopup(Barrack);
    // The content starts 480 below its place, and the camp and the land then move up by 240
    // together.
    EXPECT_THAT(At("Barrack/content").AnchoredPosition(), IsNear(0, -480));
    RunSeconds(0.3f);
    EXPECT_THAT(At("camp").AnchoredPosition(), IsNear(0, 240));
    EXPECT_THAT(At("land").AnchoredPosition(), IsNear(0, 240));
    EXPECT_FALSE(At("menu").Require<Group>().interactable);
    EXPECT_EQ(MoneyManager::Instance().Self().Require<Group>().alpha, 0);

    CloseAndWait(Barrack);
    EXPECT_THAT(Shown(), ElementsAre());
    EXPECT_THAT(At("camp").AnchoredPosition(), IsNear(0, 0));
    EXPECT_TRUE(At("menu").Require<Group>().interactable);
    // Closing has to undo every change: positions, the menu's input and the visibility of the
    // money boxes.
    EXPECT_EQ(MoneyManager::Instance().Self().Require<Group>().alpha, 1);
}

TEST_F(PopupManagerTest, EveryStyleNamesATemplate) {
    for (const PopupType type : EnumValues<PopupType>()) {
        const PopupStyle* style = PopupStyle::Of(type);
        // A type may have no style at all, which is accepted; one with a style must name an
        // existing template.
        EXPECT_TRUE(!style || Template::Exists(std::string("popups/") + style->templateName))
            << ToString(type);
    }
}

TEST_F(PopupManagerTest, ATypeWithoutAPopupChangesNothing) {
    MainController::OpenPopup(Shop, 3);
    MainController::OpenPopup(RateUs);
    MainController::ClosePopup(RateUs);
    ExpectErrors({"PopupType is not set"});
    // The failed opening must not overwrite the data of the open Shop; std::get would throw if the
    // value had been cleared.
    EXPECT_EQ(std::get<int>(PopupManager::popupData), 3);
    EXPECT_THAT(Shown(), ElementsAre("Shop"));
}

} // namespace

} // namespace vex
