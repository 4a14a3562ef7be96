/*
 * Keeps the slots on screen in step with `MainModel::campData` and reacts to the events of
 * `MainController` and `TutorialShared`. A drag stores its source slot in shared state,
 * `MoveUnitTo` then merges or swaps the two slots and passes the result to the model, and
 * `OnDropUnit` clears that state. A deploy is likewise held in shared state from its start until
 * it is done or cancelled. The highlights and the hand are worked out anew from the model's list,
 * so the model must be current before they are refreshed.
 */
#include "game/home/camp/Camp.h"

#include "engine/core/Numbers.h"
#include "game/common/AudioManager.h"
#include "game/common/UnitGroup.h"
#include "game/home/camp/CampRules.h"
#include "game/home/camp/HandGuide.h"
#include "game/home/camp/SlotUnit.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"
#include "game/tracking/PlayerFlowTracking.h"

namespace vex {

using namespace GameConstant;

namespace {

constexpr int kStartingSlots = 9;
constexpr int kTutorialLevel = 1;
constexpr int kLastHintLevel = 10;
constexpr MergePair kTutorialPair{6, 0};
/// Seconds between two rounds of the hand.
constexpr float kHintPause = 5;
constexpr float kTutorialPause = 0.5f;

} // namespace

VEX_COMPONENT(Camp);

void Camp::Describe(Fields& fields) {
    fields("matrix", _matrix);
    fields("handGuide", _handGuide);
}

void Camp::Validate() {
    // The loops below index the slots up to `MAX_SLOT_COUNT`, so a board with fewer would make
    // `GetSlot` throw halfway through.
    if (Count(Self().GetAllInChildren<SlotUnit>()) != MAX_SLOT_COUNT)
        throw DataError("needs 15 slots");
}

SlotUnit& Camp::GetSlot(int slotIndex) {
    // `at` throws for -1, the value that stands for no slot.
    return *s_slotUnits.at(slotIndex);
}

Node& Camp::GetSlotTransform(int slotIndex) {
    return GetSlot(slotIndex).Self();
}

void Camp::OnDragUnit(int slotIndex, UnitGroup& unit) {
    s_slotIndexSelected = slotIndex;
    s_unitOnDrag = &unit;
}

void Camp::OnDropUnit() {
    s_slotIndexSelected = s_slotIndexPointerOn = -1;
    s_unitOnDrag = nullptr;
    MainModel::SaveGame();
}

bool Camp::AdmitFinger() {
    if (++s_nFingersOn > 1)
        MainController::DisableRaycastOnCamp();
    return s_nFingersOn == 1;
}

// With two fingers down, the first lift takes the count from 2 to 0 and returns true; the second
// finds 0 and returns false.
bool Camp::ReleaseFingers() {
    MainController::EnableRaycastOnCamp();
    return std::exchange(s_nFingersOn, 0) > 0;
}

void Camp::OnCreated() {
    // This state is static and would otherwise carry a gesture or a deploy over from an earlier
    // board.
    s_slotIndexSelected = s_slotIndexPointerOn = s_unitGroupDeployedIndex = -1;
    s_unitOnDrag = nullptr;
    s_unitGroupDeployed = nullptr;
    m_isHoverInBarrack = false;
    s_nFingersOn = 0;
    const std::vector<SlotUnit*> slots = Self().GetAllInChildren<SlotUnit>();
    s_slotUnits.assign(slots.begin(), slots.end());

    Listen(MainController::onMoveUnit, &Camp::MoveUnitTo);
    Listen(MainController::onDragingUnit, &Camp::HandGuideStop);
    Listen(MainController::onHandGuide, &Camp::FindIdenticalUnitsToGuide);
    Listen(MainController::onRecruitNewUnit, &Camp::UpdateCamp);
    Listen(MainController::onSwapUnitBetweenCampAndBarrack, &Camp::UpdateCamp);
    Listen(MainController::onChangeCamp, &Camp::FindIdenticalUnits);
    Listen(MainController::onDeployUnit, &Camp::OnEnterDeployMode);
    Listen(MainController::onDoneDeployUnit, &Camp::OnExitDeployMode);
    Listen(MainController::onCancelDeployUnit, &Camp::OnExitDeployMode);
    // `OnEnterDeployMode` has turned the highlights towards the waiting troop, so a cancel must
    // also bring back those for pairs within the camp.
    Listen(MainController::onCancelDeployUnit, &Camp::FindIdenticalUnits);
    Listen(MainController::onUnlockNewSpaces, &Camp::DefineSlotUnits);
    Listen(MainController::onHighlightUnitInCamp, &Camp::HighLightUnitInCamp);
    Listen(MainController::onHighlightOnlyUnitInCamp, &Camp::HightlightOnlyUnitInCamp);
    Listen(TutorialShared::onPlayMerge, &Camp::OnPlayTutorialMerge);
    Listen(TutorialShared::onStopMerge, &Camp::OnExitTutorialMerge);
}

void Camp::OnStarted() {
    DefineSlotUnits();
    for (int index = 0; index < MAX_SLOT_COUNT; ++index)
        GetSlot(index).LoadUnit(MainModel::campData[index]);
    // Set before the search for a pair, which shows no hint from level 2 on while this is false.
    MainModel::ishandGuideShow = true;
    FindIdenticalUnits();
    FindIdenticalUnitsToGuide();
}

void Camp::DefineSlotUnits() {
    for (int index = 0; index < MAX_SLOT_COUNT; ++index)
        GetSlot(index).SetOpen(MainModel::IsActiveSlot(index));
    // From the tenth open slot on, the board is centred across; its height stays as it is.
    if (Count(MainModel::activeSlots) > kStartingSlots)
        _matrix->SetAnchoredPosition({0, _matrix->AnchoredPosition().y});
}

void Camp::UpdateCamp(int index) {
    GetSlot(index).LoadUnit(MainModel::campData[index]);
    MainModel::SaveGame();
}

void Camp::OnEnterDeployMode(const UnitGroupInfo* troop, int index) {
    s_unitGroupDeployed = troop;
    s_unitGroupDeployedIndex = index;
    FindIdenticalUnitsOf(troop);
}

void Camp::OnExitDeployMode() {
    s_unitGroupDeployed = nullptr;
    s_unitGroupDeployedIndex = -1;
    MainModel::SaveGame();
}

// Must run while `s_slotIndexSelected` still names the source, thus before `OnDropUnit` resets it.
// A drop on the same slot, on a locked one or from an empty one changes no data, but the slots'
// drag state is still ended and the hint sought again.
void Camp::MoveUnitTo(int desIndex) {
    HandGuideStop();
    SlotUnit& src = GetSlot(s_slotIndexSelected);
    SlotUnit& des = GetSlot(desIndex);
    des.SetInitialState();
    src.KeepUnit();
    if (&des != &src && !des.isLock && src.Unit()) {
        const bool merge = src.Unit()->Equal(des.Unit());
        if (merge)
            MergeUnits(src, des);
        else
            SwapUnits(src, des);
        MainModel::UpdateCampData(desIndex, s_slotIndexSelected, merge);
        // Sent only after the model has taken the merge, so that whoever listens finds the new
        // list.
        if (merge)
            MainController::MergeUnit();
        MainModel::SaveGame();
        PlayerFlowTracking::TrackingChangeInfo();
    }
    FindIdenticalUnitsToGuide();
}

void Camp::MergeUnits(SlotUnit& src, SlotUnit& des) {
    src.Empty();
    const UnitGroupInfo* merged = des.Upgrade();
    MainController::OfferFlashTroopAfterMerge(merged);
    MainController::AnnounceIfNew(merged, true);
    if (TutorialShared::isOn)
        MainController::PassTutorialMerge();
    AudioManager::Instance().Play(AUDIO_MERGE_TROOP);
    PlayerFlowTracking::TrackingChangeInfo();
}

void Camp::SwapUnits(SlotUnit& src, SlotUnit& des) {
    // Held here because the next line replaces the source's troop. Both slots get their new troops
    // before either lands.
    UnitGroup* moved = src.Unit();
    src.SetUnit(des.Unit());
    des.SetUnit(moved);
    src.Land();
    des.Land();
    PlayerFlowTracking::TrackingChangeInfo();
}

void Camp::FindIdenticalUnits() {
    for (int index = 0; index < MAX_SLOT_COUNT; ++index)
        HighLightUnitInCamp(index, HasPartner(MainModel::campData, index));
}

void Camp::FindIdenticalUnitsOf(const UnitGroupInfo* troop) {
    // Compares with a troop from outside the camp, so no place is left out, unlike in
    // `HasPartner`.
    for (int index = 0; index < MAX_SLOT_COUNT; ++index)
        HighLightUnitInCamp(index, MainModel::CanMerge(MainModel::campData[index], troop));
}

void Camp::HighLightUnitInCamp(int index, bool active) {
    // An empty place is never lit, even if the caller asks for it. `HightlightOnlyUnitInCamp`
    // relies on this: given null, its comparison is true for each empty place.
    if (active && MainModel::campData[index])
        GetSlot(index).ShowIdenticalEffect();
    else
        GetSlot(index).HideIdenticalEffect();
}

void Camp::HightlightOnlyUnitInCamp(const UnitGroupInfo* troop) {
    // Compares pointers, so it lights the places that hold this very entry, not those that could
    // merge with it.
    for (int index = 0; index < MAX_SLOT_COUNT; ++index)
        HighLightUnitInCamp(index, MainModel::campData[index] == troop);
}

void Camp::FindIdenticalUnitsToGuide() {
    if (TutorialShared::isOn && MainModel::level <= kTutorialLevel) {
        HandGuideMoveTutorial();
        return;
    }
    // Levels 2 to 10 get the hint if a pair exists and it is switched on. At level 11, or at level
    // 1 outside the tutorial, the hand stops.
    const bool wanted = MainModel::level > kTutorialLevel && MainModel::level <= kLastHintLevel &&
                        MainModel::ishandGuideShow;
    if (const std::optional<MergePair> pair = FindPair(MainModel::campData); wanted && pair)
        _handGuide->Move(GetSlotTransform(pair->from), GetSlotTransform(pair->to), kHintPause);
    else
        HandGuideStop();
}

void Camp::OnPlayTutorialMerge(const std::vector<int>& validIndexes) {
    for (int index = 0; index < MAX_SLOT_COUNT; ++index)
        GetSlot(index).isLock = std::ranges::count(validIndexes, index) == 0;
    // Comes after the locking, since it opens the slot that the hand points to. In the other order
    // that slot could be locked again.
    HandGuideMoveTutorial();
}

void Camp::OnExitTutorialMerge() {
    for (SlotUnit* slot : s_slotUnits)
        slot->isLock = false;
    HandGuideStop();
}

void Camp::HandGuideMoveTutorial() {
    // A player who has already moved the first troops is led to whichever pair there is.
    const TroopList& camp = MainModel::campData;
    // While 6 and 0 still match, the hand goes from 6 to 0. Otherwise `FindPair` chooses: with a
    // single pair at 2 and 5 it goes from 2 to 5.
    const bool untouched = MainModel::CanMerge(camp[kTutorialPair.from], camp[kTutorialPair.to]);
    const std::optional<MergePair> pair = untouched ? kTutorialPair : FindPair(camp);
    if (!pair) {
        HandGuideStop();
        return;
    }
    // `MoveUnitTo` refuses a locked destination, so without this the merge that the hand shows
    // could not be made. The source needs no such step, as its lock is not tested there.
    GetSlot(pair->to).isLock = false;
    _handGuide->Move(GetSlotTransform(pair->from), GetSlotTransform(pair->to), kTutorialPause);
}

void Camp::HandGuideStop() {
    _handGuide->Stop();
}

} // namespace vex
