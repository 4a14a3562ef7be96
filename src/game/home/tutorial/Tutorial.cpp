/*
 * Runs the guided steps behind the shared flag `isOn`. Hub events start a step, `PointAt` shows
 * the pointer or gives the step up, and `EndStep` clears the flags, the routines and the pointer
 * together. A pointer step requested while `isOn` is set is dropped, not queued. The merge step
 * only raises its own events and leaves the pointer alone.
 */
#include "game/home/tutorial/Tutorial.h"

#include "game/common/PopupManager.h"
#include "game/home/menu/MainUI.h"
#include "game/home/tutorial/TutorialPointer.h"
#include "game/hubs/MainController.h"
#include "game/state/model/ConfigModel.h"

namespace vex {

VEX_COMPONENT(Tutorial);

void Tutorial::Describe(Fields& fields) {
    fields("mainUI", _mainUI);
    fields("pointer", _pointer);
}

void Tutorial::OnCreated() {
    Listen(MainController::onPlayTutorialPointButtonFeature, &Tutorial::OnPlayPointButtonFeature);
    Listen(MainController::onStopTutorialPointButtonFeature, &Tutorial::EndStep);
    Listen(MainController::onForceBuyUnitPack, &Tutorial::OnForceBuyUnitPack);
    Listen(MainController::onPlayTutorialIdleReward, &Tutorial::OnPlayTutorialIdleReward);
    // Closing the camp ends a forced purchase only; another step that is on goes on.
    Listen(MainController::closePopupEvent, [this](PopupType type) {
        if (type == PopupType::RecruitCamp)
            EndForcedPurchase();
    });
}

void Tutorial::PlayMerge() {
    isOn = true;
    onPlayMerge.Raise({0, 6, 10});
}

void Tutorial::StopMerge() {
    isOn = false;
    onStopMerge.Raise();
}

void Tutorial::OnPlayPointButtonFeature(FeatureType feature) {
    // The daily reward's button can be switched off remotely, and then the step must not start at
    // all.
    const bool hasButton =
        feature != FeatureType::DailyReward || ConfigModel::remoteConfigValue.setupButtonDailyMain;
    if (!isOn && hasButton)
        StartRoutine(PlayPointButtonFeatureRoutine(feature));
}

Routine Tutorial::PlayPointButtonFeatureRoutine(FeatureType feature) {
    // Set before the waits, so that no other pointer step can start during them.
    isOn = true;
    co_await Seconds(0.1f);
    co_await Until([] { return PopupManager::nPopupOpening() <= 0; });
    // Looked up only after the popups have closed, so the pointer gets the button as it is then.
    PointAt(_mainUI->PointerTarget(feature));
}

void Tutorial::OnForceBuyUnitPack(bool active) {
    if (!active) {
        // Not any step: the pointer at a barrack that a pack has just opened must outlast it.
        EndForcedPurchase();
        return;
    }
    if (isOn)
        return;
    isOn = _isForcingPurchase = true;
    // `Find` returns hidden nodes too, so `IsActive` decides whether the result or the pack list
    // is showing.
    const Node* result = TutorialTarget::Find(TutorialRole::RecruitResult);
    const std::optional<TutorialRole> role =
        result && result->IsActive() ? _purchase.OnResult(resultPackType) : _purchase.OnPackList();
    // No role means a locked pack: nothing is pointed at, but the step stays on. A role whose node
    // is missing ends it through `PointAt`.
    if (role)
        PointAt(TutorialTarget::Find(*role));
}

void Tutorial::OnPlayTutorialIdleReward(bool active) {
    if (!active) {
        EndStep();
    } else if (!isOn) {
        isOn = true;
        PointAt(TutorialTarget::Find(TutorialRole::CollectIdleReward));
    }
}

void Tutorial::PointAt(Node* target) {
    if (target)
        _pointer->Show(*target);
    else
        EndStep();
}

void Tutorial::EndStep() {
    isOn = _isForcingPurchase = false;
    // Stops a feature step that is still waiting, which would otherwise show its pointer after the
    // end.
    StopAllRoutines();
    _pointer->Hide();
}

void Tutorial::EndForcedPurchase() {
    if (_isForcingPurchase)
        EndStep();
}

} // namespace vex
