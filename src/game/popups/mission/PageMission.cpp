/*
 * Builds the rows of both lists at each opening and destroys them at closing, so they start from
 * current progress every time. While the page is open, its events refresh only the marks on the
 * tabs; a row changes its own state when claimed. Pages and tabs are paired by index.
 */
#include "game/popups/mission/PageMission.h"

#include "engine/core/Numbers.h"
#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/mission/ItemMission.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"

namespace vex {

VEX_COMPONENT(PageMission);

void PageMission::Describe(Fields& fields) {
    fields("pages", _pages);
    fields("tabs", _tabs);
    fields("textColorActiveTab", _textColorActiveTab);
    fields("objectItemMission", _objectItemMission);
    fields("contentDaily", _contentDaily);
    fields("contentWeekly", _contentWeekly);
    fields.Handler("TabOnClick", this, &PageMission::TabOnClick);
}

void PageMission::OnCreated() {
    Listen(MainController::onClaimMissionReward, [this](int) { CheckNotiTab(); });
    Listen(MainController::onUnlockVip, &PageMission::CheckNotiTab);
}

void PageMission::OnEnabled() {
    CheckNotiTab();
    LoadRows(*_contentDaily, MainModel::listMissionDailyConfig, MissionManager::missionDailyStats,
             MissionManager::missionDailyClaimed);
    LoadRows(*_contentWeekly, MainModel::listMissionWeeklyConfig,
             MissionManager::missionWeeklyStats, MissionManager::missionWeeklyClaimed);
}

void PageMission::OnDisabled() {
    // Rows are picked out by type, so children of any other kind stay in place.
    for (ItemMission* row : Self().GetAllInChildren<ItemMission>())
        row->Self().Destroy();
}

// Each completed row is moved to the front as it is made, so these end up in reverse order: of A,
// B, C and D with B and D completed, the rows read D, B, A, C. Claimed rows are not moved.
void PageMission::LoadRows(Node& content, const ListMissionConfig& missions, const Counts& stats,
                           const NumberList& claimed) {
    // By reference, because each row keeps a pointer to its config; a copy would be gone after the
    // loop step.
    for (const MissionConfig& mission : missions.listMission) {
        auto& row = _objectItemMission.Instantiate<ItemMission>(content);
        row.Self().name = mission.type + "-" + std::to_string(mission.id);
        row.Init(mission, stats.Get(mission.key), HoldsNumber(claimed, mission.id));
        if (row.GetState() == MissionRow::State::Completed)
            row.Self().SetSiblingIndex(0);
    }
    // Back to the start of the list once the rows are in. The content must sit inside a
    // `ScrollView`, as the result is used unchecked.
    content.GetInParents<ScrollView>()->SetOffset(0);
}

// Both tabs need a child named "noti".
void PageMission::CheckNotiTab() {
    _tabs.at(0)->At("noti").SetActive(MissionManager::CheckMissionDailyComplete());
    _tabs.at(1)->At("noti").SetActive(MissionManager::CheckMissionWeeklyComplete());
}

void PageMission::TabOnClick(int id) {
    AudioManager::Click();
    // `id` is an index into `_pages`, and there must be at least as many tabs as pages.
    for (int i = 0; i < Count(_pages); ++i) {
        _pages[i]->SetActive(i == id);
        _tabs.at(i)->SetScale(i == id ? 1.15f : 1);
        _tabs.at(i)->GetInChildren<Label>()->SetColor(i == id ? _textColorActiveTab : kWhite);
    }
}

} // namespace vex
