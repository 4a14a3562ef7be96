/*
 * Switches between the pass and the missions, and marks the tabs that have something to claim. The
 * marks are worked out again at opening and after each event that `OnCreated` listens to. The
 * chosen tab lives only in the state of the nodes, and since opening does not touch that, it
 * carries over.
 */
#include "game/popups/mission/PopupMission.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/state/MissionManager.h"

namespace vex {

namespace {

// About 0.43, the opacity of a tab that is not chosen.
constexpr float kIdleTabAlpha = 110 / 255.0f;

} // namespace

VEX_COMPONENT(PopupMission);

void PopupMission::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("pages", _pages);
    fields("tabs", _tabs);
    fields("iconSpecialOffer", _iconSpecialOffer);
    fields.Handler("TabOnClick", this, &PopupMission::TabOnClick);
}

void PopupMission::OnCreated() {
    Listen(MainController::onClaimMissionReward, [this](int) { CheckNotiTab(); });
    Listen(MainController::onClaimPassReward, &PopupMission::CheckNotiTab);
    Listen(MainController::onUnlockPremiumPass, &PopupMission::CheckNotiTab);
    Listen(MainController::onUnlockVip, &PopupMission::CheckNotiTab);
}

void PopupMission::CheckNotiTab() {
    // Index 0 is the pass and 1 the missions, and each tab needs a child named "noti".
    _tabs.at(0)->Self().At("noti").SetActive(MissionManager::HaveMissionLevelPass());
    _tabs.at(1)->Self().At("noti").SetActive(MissionManager::HaveMissionCompleted());
}

void PopupMission::TabOnClick(int id) {
    AudioManager::Click();
    _iconSpecialOffer->SetActive(id == 0);
    // Pages and tabs are paired by index, so every page needs a tab.
    for (int i = 0; i < Count(_pages); ++i) {
        _pages[i]->SetActive(i == id);
        _tabs.at(i)->SetAlpha(i == id ? 1 : kIdleTabAlpha);
    }
}

} // namespace vex
