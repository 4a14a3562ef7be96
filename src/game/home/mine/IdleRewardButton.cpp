/*
 * Animates the mine on the home screen and reminds the player to collect. Two routines begin at
 * the start, one for the miners and one that checks for the reminder, while hub events refresh the
 * rig and put the hand away. The rules about time and gold are left to `IdleMine`.
 */
#include "game/home/mine/IdleRewardButton.h"

#include "engine/animation/Rig.h"
#include "game/home/mine/IdleMine.h"
#include "game/home/mine/IdleRewardMiner.h"
#include "game/hubs/MainController.h"

namespace vex {

namespace {

constexpr float kSecondMinerDelay = 7;
constexpr float kHandCheckSeconds = 10;

} // namespace

VEX_COMPONENT(IdleRewardButton);

void IdleRewardButton::Describe(Fields& fields) {
    fields("minerTemplate", _minerTemplate);
    fields("yard", _yard);
    fields("destination", _destination);
    fields("itemPos", _itemPos);
    fields("skeleton", _skeleton);
    fields("tutorialHand", _tutorialHand);
}

void IdleRewardButton::OnCreated() {
    Listen(MainController::onGetIdleReward, &IdleRewardButton::ShowFullness);
    Listen(MainController::openPopupEvent, &IdleRewardButton::OnOpenPopup);
}

void IdleRewardButton::OnStarted() {
    StartRoutine(Mining());
    StartRoutine(CheckShowHand());
}

// Runs at the start and after a collection. The first call also starts the gold's clock, through
// `GetDataAnim`.
void IdleRewardButton::ShowFullness() {
    _skeleton->Play(IdleMine::GetDataAnim(), true);
}

void IdleRewardButton::OnOpenPopup(PopupType type, const PopupData&) {
    if (type != PopupType::IdleReward)
        return;
    _tutorialHand->SetActive(false);
    // Besides hiding the hand, the visit must be recorded, or the next check could bring it
    // straight back.
    IdleMine::RecordVisit();
}

// Both points are passed as local positions and the miner walks in the yard's units, so they must
// be placed in those units too.
void IdleRewardButton::SpawnMiner() {
    _minerTemplate.Instantiate<IdleRewardMiner>(*_yard).Init(_destination->LocalPosition(),
                                                             _itemPos->LocalPosition());
}

Routine IdleRewardButton::Mining() {
    ShowFullness();
    SpawnMiner();
    // Each miner loops by itself, so two spawns are enough, and the delay keeps the pair apart.
    co_await Seconds(kSecondMinerDelay);
    SpawnMiner();
}

Routine IdleRewardButton::CheckShowHand() {
    co_await Seconds(1);
    for (;;) {
        CheckShowTutorialHand();
        co_await Seconds(kHandCheckSeconds);
    }
}

// This only ever shows the hand; opening the popup is what hides it.
void IdleRewardButton::CheckShowTutorialHand() {
    if (IdleMine::NeedsReminder())
        _tutorialHand->SetActive(true);
}

} // namespace vex
