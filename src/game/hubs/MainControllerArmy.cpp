/*
 * Moves troops between the camp and the barrack, merges them, and announces levels that the player
 * has not owned before. The lists live in `MainModel`; the methods here change them and then raise
 * the events that tell the screens. New levels pass through `AnnounceIfNew`, which opens a popup
 * at once or leaves the troop in `unitUnlockQueue`. Since opening a popup saves the game, the
 * lists have to be consistent before an announcement is made.
 */
#include "game/hubs/MainController.h"

#include "engine/core/Text.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/state/Shared.h"

namespace vex {

using namespace GameConstant;

namespace {

void FinishDeploy(int campIndex) {
    MainController::onSwapUnitBetweenCampAndBarrack.Raise(campIndex);
    MainController::onDoneDeployUnit.Raise();
    MainController::onChangeCamp.Raise();
    MainController::onChangeBarrack.Raise();
}

void MergeIntoCamp(int campIndex, const UnitGroupInfo* troop) {
    // The merged troop is one level above `troop`: a level 4 troop leaves level 5 in the slot. The
    // slot is read again below because the update has replaced what it held.
    MainModel::UpdateCampData(campIndex, troop->unitClass, troop->level + 1);
    const UnitGroupInfo* merged = MainModel::campData[campIndex];
    MainController::AnnounceIfNew(merged, true);
    MissionManager::DoMission(MISSION_KEY_MERGE, 1);
    MainController::onPlaySound.Raise(AUDIO_MERGE_TROOP);
    MainController::OfferFlashTroopAfterMerge(merged);
}

/// The popup puts `featureUnlockId` back as it opens, and so before the game is saved.
void AnnounceBarrack() {
    MainModel::UnlockFeatureBarrack();
    MainModel::SetFeatureUnlockId(-1);
    MainController::OpenPopup(PopupType::UnlockFeature);
}

} // namespace

void MainController::OnDragUnit(UnitGroup* unit, SlotUnit* dragSlot) {
    onDragUnit.Raise(unit, dragSlot);
    onDragingUnit.Raise();
}

void MainController::MoveUnit(int destination) {
    onMoveUnit.Raise(destination);
    onDropUnit.Raise();
    onChangeCamp.Raise();
}

void MainController::MergeUnit() {
    onMergeUnit.Raise();
    MissionManager::DoMission(MISSION_KEY_MERGE, 1);
    MainModel::SaveGame();
}

void MainController::RecruitNewUnit(UnitClass unitClass, int unitLevel) {
    const int slot = MainModel::FirstFreeSlot();
    // Called even when the camp is full. `slot` is then not below `MAX_SLOT_COUNT`, and the troop
    // goes to the barrack.
    MainModel::UpdateCampData(slot, unitClass, unitLevel);
    if (slot < MAX_SLOT_COUNT) {
        onRecruitNewUnit.Raise(slot);
    } else {
        if (!MainModel::isUnlockBarrack)
            AnnounceBarrack();
        onChangeBarrack.Raise();
    }
    onChangeCamp.Raise();
}

void MainController::StoredUnitFromCampToBarrack(int campIndex, const UnitGroupInfo* unitCamp) {
    // Added before it is removed, so at no moment is the troop missing from both lists.
    MainModel::AddUnitToBarrack(unitCamp);
    MainModel::RemoveUnitFromCamp(campIndex);
    FinishDeploy(campIndex);
}

void MainController::SwapUnitBetweenCampAndBarrack(int campIndex, const UnitGroupInfo* unitCamp,
                                                   int barrackIndex,
                                                   const UnitGroupInfo* unitBarrack) {
    if (barrackIndex < 0)
        return;
    // The troop leaves first, while its index still holds. A merge may open a popup and so save,
    // and that save must not contain both the merged troop and the one used up.
    MainModel::RemoveUnitFromBarrack(barrackIndex);
    if (MainModel::CanMerge(unitCamp, unitBarrack)) {
        MergeIntoCamp(campIndex, unitBarrack);
    } else {
        MainModel::UpdateCampData(campIndex, unitBarrack->unitClass, unitBarrack->level);
        if (unitCamp)
            MainModel::AddUnitToBarrack(unitCamp);
    }
    FinishDeploy(campIndex);
}

void MainController::MergeAllBarrack() {
    MainModel::MergeAllBarrack();
    // Troops are queued and not shown, so popups don't pile up. Only the first opens below; the
    // others wait in the queue.
    for (const UnitGroupInfo* troop : MainModel::barrackData)
        AnnounceIfNew(troop, false);
    if (!unitUnlockQueue.empty()) {
        OnStopGuideHand();
        OpenNextPopup(PopupType::UnlockUnit, unitUnlockQueue);
    }
    onMergeAllBarrack.Raise();
}

void MainController::UnlockNewUnitLevel(const UnitGroupInfo* troop, bool immediate) {
    OnStopGuideHand();
    MainModel::UnlockNewUnitLevel(troop);
    if (immediate)
        OpenPopup(PopupType::UnlockUnit, troop);
    else
        unitUnlockQueue.push_back(troop);
}

void MainController::UnlockNewUnitInBook(const UnitGroupInfo* troop) {
    MainModel::UnlockNewUnitLevelInBook(troop);
}

bool MainController::AnnounceIfNew(const UnitGroupInfo* troop, bool immediate) {
    // Has to be asked before the calls below, which record the level as owned.
    if (!MainModel::IsNewUnitLevel(troop->unitClass, troop->level))
        return false;
    // The book first, so that the popup's save holds both.
    UnlockNewUnitInBook(troop);
    UnlockNewUnitLevel(troop, immediate);
    return true;
}

void MainController::OfferFlashTroopAfterMerge(const UnitGroupInfo* merged) {
    for (const std::string& level : MainModel::remoteConfigValue.mergeLevelFlashTroop) {
        if (ParseInt(level) != merged->level)
            continue;
        PopupFlashTroopShared::isMergeFlashTroop = true;
        // The offer is one level below the result, the level of the troops that were merged: a
        // listed result of 5 offers a level 4 troop.
        OpenPopup(PopupType::FlashTroop,
                  MainModel::GetUnitGroupInfoFromSystem(merged->unitClass, merged->level - 1));
    }
}

void MainController::UnlockNewSpaces() {
    MainModel::AddNewSpaces();
    onUnlockNewSpaces.Raise();
}

} // namespace vex
