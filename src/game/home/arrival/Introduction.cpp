/*
 * Plays the celebration when MainController's event reports a new chest level. One coroutine waits
 * for the popups to close and then awaits three parts in order: the chests appear in their old
 * look, change to the new one, and jump into the camp's button. The button's icon follows the same
 * story, set back one level at the start and moved to the new level only after the chests have
 * been sent off.
 */
#include "game/home/arrival/Introduction.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "game/common/AudioManager.h"
#include "game/common/PopupManager.h"
#include "game/common/SkinExtensions.h"
#include "game/home/menu/ChestSkins.h"
#include "game/home/menu/GradedButton.h"
#include "game/hubs/MainController.h"

namespace vex {

namespace {

constexpr float kChestScale = 1.3f;
constexpr float kSwollenScale = 1.5f;
constexpr float kJumpSeconds = 0.75f;

} // namespace

VEX_COMPONENT(Introduction);

void Introduction::Chest::Describe(Fields& fields) {
    fields("rig", rig);
    fields("metal", metal);
}

void Introduction::Describe(Fields& fields) {
    fields("campContainer", _campContainer);
    fields("mask", _mask);
    fields("sparkles", _sparkles);
    fields("chests", _chests);
    fields("buttonCamp", _buttonCamp);
}

void Introduction::OnCreated() {
    Listen(MainController::showCampLevelUpAnim,
           [this](int level) { StartRoutine(IShowLevelUpCamp(level)); });
}

Routine Introduction::IShowLevelUpCamp(int level) {
    co_await Seconds(0.2f);
    // Looks once a second, so the celebration may start up to a second after the last popup has
    // closed.
    while (PopupManager::nPopupOpening() > 0)
        co_await Seconds(1);
    Log::Info("level: {}", level);
    // For level 2 the button and the chests show level 1 first, so that there is a change to see.
    _buttonCamp->SetLevelIcon(level - 1);
    co_await ShowChests(level - 1);
    co_await UpgradeChests(level);
    co_await SendChestsToButton();
    AudioManager::Instance().Play("ui-bonus");
    Tween::PunchScale(_buttonCamp->Self(), Vec2(0.3f), 0.5f).SetEase(Ease::OutBack);
    // The icon changes 0.15 seconds into the half-second punch, while the button is still moving.
    co_await Seconds(0.15f);
    _buttonCamp->SetLevelIcon(level);
}

Routine Introduction::ShowChests(int level) {
    _campContainer->SetActive(true);
    _mask->SetActive(true);
    for (const Chest& chest : _chests) {
        SkinExtensions::SetSkin(*chest.rig, ChestSkin(chest.metal, level));
        // Shrunk to nothing before the pause, or the chests would stand there at their old size
        // until they start to grow.
        chest.rig->Self().SetScale(0);
    }
    co_await Seconds(0.5f);
    for (const Chest& chest : _chests) {
        Tween::Scale(chest.rig->Self(), kChestScale, 0.5f);
        co_await Seconds(0.2f);
    }
    // Together with the last 0.2 seconds of the loop this outlasts the growth of the last chest,
    // which takes 0.5.
    co_await Seconds(0.4f);
}

Routine Introduction::UpgradeChests(int level) {
    // The chest is captured by value because the callback runs after the loop has ended. The skin
    // changes at the peak of the swelling; swelling and shrinking take 0.3 seconds each, well
    // within the second waited below.
    for (const Chest& chest : _chests)
        Tween::Scale(chest.rig->Self(), kSwollenScale, 0.3f).OnComplete([this, chest, level] {
            SkinExtensions::SetSkin(*chest.rig, ChestSkin(chest.metal, level));
            Tween::Scale(chest.rig->Self(), kChestScale, 0.3f);
            _sparkles->SetActive(true);
        });
    co_await Seconds(1);
}

Routine Introduction::SendChestsToButton() {
    _mask->SetActive(false);
    // Walks the list backwards, so the most expensive chest leaves first.
    for (auto chest = _chests.rbegin(); chest != _chests.rend(); ++chest) {
        Tween::Jump(chest->rig->Self(), _buttonCamp->Position(), 0.5f, 1, kJumpSeconds);
        Tween::Scale(chest->rig->Self(), 0, kJumpSeconds);
        co_await Seconds(0.3f);
    }
    co_await Seconds(0.2f);
    _campContainer->SetActive(false);
}

} // namespace vex
