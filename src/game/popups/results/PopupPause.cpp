/*
 * Keeps the battle frozen between being enabled and disabled, and offers three ways on. Continuing
 * only closes the popup, and the unfreezing follows from that. Retrying and going home both report
 * the level as given up, then load a scene and ask for an interstitial.
 */
#include "game/popups/results/PopupPause.h"

#include "engine/scene/World.h"
#include "engine/ui/IdleMotions.h"
#include "game/common/AudioManager.h"
#include "game/hubs/GameController.h"
#include "game/popups/results/BattleExits.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {
namespace {

void ReportGivingUp(const char* reason) {
    TrackingManager::LevelEndFailCostCenter(TrackingManager::PlayMode(), MainModel::level, reason);
}

} // namespace

VEX_COMPONENT(PopupPause);

void PopupPause::Describe(Fields& fields) {
    fields.Handler("ContinueOnClick", this, &PopupPause::ContinueOnClick);
    fields.Handler("RetryOnClick", this, &PopupPause::RetryOnClick);
    fields.Handler("HomeOnClick", this, &PopupPause::HomeOnClick);
}

void PopupPause::OnEnabled() {
    GameController::FreezeBattle();
    // The scene may have no such prompt; the handle is then left as it was, which OnDisabled
    // allows for.
    if (const Node* prompt = World::FindTagged("StartPrompt")) {
        _animTextTapToStart = &prompt->Require<Pulse>();
        _animTextTapToStart->SetEnabled(false);
    }
}

void PopupPause::OnDisabled() {
    GameController::UnFreezeBattle();
    if (_animTextTapToStart)
        _animTextTapToStart->SetEnabled(true);
}

void PopupPause::ContinueOnClick() {
    AudioManager::Click();
    GameController::ClosePopup(PopupType::Pause);
}

void PopupPause::RetryOnClick() {
    AudioManager::Click();
    // Comes before the scene load, so the report is made while the level given up is still the
    // current one.
    ReportGivingUp("retry");
    GameController::LoadSceneGame();
    BattleExits::InterstitialOnRetry();
}

void PopupPause::HomeOnClick() {
    AudioManager::Click();
    ReportGivingUp("back_home");
    GameController::LoadSceneHome();
    BattleExits::InterstitialOnLeaving();
}

} // namespace vex
