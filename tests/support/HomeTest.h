/*
 * Loads the home scene with placeholder popups and offers short ways to read and tap its nodes.
 * `Settle` comes before `Load` or `Arrive`, so that the scene finds nothing left to announce. From
 * construction on, the fixture notes every popup asked for, whether or not anything shows it.
 */
#pragma once

#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"
#include "engine/ui/Reach.h"
#include "game/common/PopupManager.h"
#include "game/hubs/MainController.h"
#include "game/state/Shared.h"
#include "support/GameTest.h"

namespace vex {

/// The home scene with empty stand-ins for its popups, which a test closes by hand.
class HomeTest : public GameTest {
protected:
    /// A player at that level to whom nothing is due.
    static void Settle(int level) {
        MainModel::level = level;
        MainModel::checkedIn = true;
        MainModel::setInterPopupBack = false;
        MainModel::spinPageIntroduced = 9;
        // One past the last index, so no feature is left to be introduced.
        MainModel::featureUnlockId = Count(MainModel::remoteConfigValue.ListFeature());
        // Claims every milestone, including those above the given level.
        for (const auto& milestone : MainModel::listLevelProgressInfoConfig.levelProgressConfigs)
            MainModel::ConfirmClaimReward(milestone.level);
        for (const HeroConfig& hero : MainModel::heroConfig.heroConfigs)
            MainModel::heroUnlocked[ToString(hero.heroClass)] = 1;
        // Marks chests 1 to 4 in the store.
        for (int chest = 1; chest < 5; ++chest)
            Store::SetInt("popup-recruit-camp-unlock-new-level-" + std::to_string(chest), 1);
    }

    /// Builds the scene; its first frame is yet to run.
    static void Load() {
        World::LoadScene("Home");
        World::EndFrame();
        Node& host = PopupManager::Instance()->Self();
        // Goes through the enum itself, so a new popup type gets its placeholder without a change
        // here. Each starts inactive, with the child "content" that a popup is given.
        for (const PopupType type : EnumValues<PopupType>()) {
            Node& popup = host.AddChild(ToString(type));
            popup.AddChild("content");
            popup.SetActive(false);
        }
    }
    static void Arrive() {
        Load();
        // Gives the scene 96 frames to settle after loading.
        RunSeconds(1.6f);
    }
    static void Close(PopupType type) {
        MainController::ClosePopup(type);
        RunSeconds(0.3f);
    }

    static Node& At(std::string_view path) { return World::Scene().At(path); }
    static bool Shows(std::string_view path) { return At(path).IsActive(); }
    static std::string Text(std::string_view path) { return At(path).Require<Label>().text; }
    static void Tap(std::string_view path) {
        // Does not wait: a node that cannot be reached right now makes `value()` throw.
        const Vec2 pixel = Reach::PixelOf(At(path)).value();
        Input::Press(pixel);
        RunFrames();
        Input::Release(pixel);
        RunFrames();
    }

    /// Every popup that was asked for, in order.
    std::vector<PopupType> _opened;

private:
    // Declared after the list it fills, so it is destroyed first and cannot write to a list that
    // is already gone.
    Subscription _subscription = MainController::openPopupEvent.Subscribe(
        [this](PopupType type, const PopupData&) { _opened.push_back(type); });
};

} // namespace vex
