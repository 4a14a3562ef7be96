/*
 * Shows the barrack as a recycled list and turns presses into deploys, merges and rearrangements.
 * The selection and a waiting deploy are places in barrackData, so whatever changes that list must
 * lead to Display, which drops the selection and reloads; Refresh only updates marks, highlights
 * and buttons. Most actions change the model through MainController, whose events then bring the
 * redraw. A two-step tutorial runs on top, and its first step holds the buttons disabled until it
 * ends.
 */
#include "game/home/barrack/PopupBarrack.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/IdleMotions.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "game/common/AudioManager.h"
#include "game/home/barrack/BarrackRules.h"
#include "game/home/barrack/BarrackTutorial.h"
#include "game/home/barrack/ItemCellView.h"
#include "game/home/camp/Camp.h"
#include "game/home/camp/SlotUnit.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

using namespace GameConstant;

namespace {

// Steps count from 1, because a step of 0 means that no tutorial is running.
constexpr int kDeployStep = 1;
constexpr int kScrollStep = 2;
constexpr char kInvalidStep[] = "Tutorial step is invalid";

std::vector<int> OpenSlots() {
    std::vector<int> slots;
    for (int slot = 0; slot < MAX_SLOT_COUNT; ++slot)
        if (MainModel::IsActiveSlot(slot))
            slots.push_back(slot);
    return slots;
}

/// Pools the camp and the barrack, and fields the best of both.
void RearrangeArmy() {
    TroopList& barrack = MainModel::barrackData;
    for (const UnitGroupInfo* troop : MainModel::campData)
        if (troop)
            MainModel::AddUnitToBarrack(troop);
    // The barrack is passed by value, so the sorting inside works on a copy and the barrack keeps
    // its own order.
    MainModel::campData = ArrangeCamp(barrack, Count(OpenSlots()));
    // Each fielded troop leaves the barrack once. If the same pointer is listed twice and fielded
    // once, the other entry stays. The search always finds it, since the camp was filled from this
    // very list.
    for (const UnitGroupInfo* troop : MainModel::campData)
        if (troop)
            barrack.erase(std::ranges::find(barrack, troop));
}

} // namespace

VEX_COMPONENT(PopupBarrack);

void PopupBarrack::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("scroller", _scroller);
    fields("parentTransformMove", _parentTransformMove);
    fields("emptyNote", _emptyNote);
    fields("btnDeploy", _btnDeploy);
    fields("btnCancelDeploy", _btnCancelDeploy);
    fields("btnMerge", _btnMerge);
    fields("btnMergeNoti", _btnMergeNoti);
    fields("btnClose", _btnClose);
    fields("btnCloseRed", _btnCloseRed);
    fields("maskMerge", _maskMerge);
    fields("tutorial", _tutorial);
    fields.Handler("MergeAllOnClick", this, &PopupBarrack::MergeAllOnClick);
    fields.Handler("DeployOnClick", this, &PopupBarrack::DeployOnClick);
    fields.Handler("CancelDeployOnClick", this, &PopupBarrack::CancelDeployOnClick);
    fields.Handler("AutoAdjustOnClick", this, &PopupBarrack::AutoAdjustOnClick);
    fields.Handler("NextStepTutorial", this, &PopupBarrack::NextStepTutorial);
}

void PopupBarrack::OnCreated() {
    Listen(MainController::onMergeAllBarrack, &PopupBarrack::Display);
    Listen(MainController::onDoneDeployUnit, &PopupBarrack::Display);
    Listen(MainController::onChangeBarrack, &PopupBarrack::Display);
    // A change in the camp leaves the barrack's places valid, so the list is not reloaded and the
    // selection survives.
    Listen(MainController::onChangeCamp, &PopupBarrack::Refresh);
    Listen(MainController::onCancelDeployUnit, &PopupBarrack::Refresh);
    Listen(MainController::onPlayTutorialBarrack,
           [this] { StartRoutine(PlayTutorialSelectItem()); });
}

void PopupBarrack::OnEnabled() {
    // Set before Display, which passes it on to the buttons.
    _buttonsEnabled = true;
    Display();
    _maskMerge->SetActive(false);
    if (MainModel::isFirstTimeOpenBarrack) {
        MainController::PlayTutorialBarrack();
        return;
    }
    // The pair may have been deployed since, which would leave nothing to press under the mask.
    MainModel::forceMergeInBarrack &= MainModel::IsCanMergeBarrack();
    _maskMerge->SetActive(MainModel::forceMergeInBarrack);
}

void PopupBarrack::OnDisabled() {
    // While the world is being torn down, the nodes used below may be gone already.
    if (World::IsUnloading())
        return;
    EndTutorial();
    _scroller->View().SetOffset(0);
    // A deploy that still waits would otherwise outlive the popup it was started from.
    MainController::CancelDeployUnit();
}

void PopupBarrack::ItemOnClick(int index) {
    _selectedIndex = index;
    // A waiting deploy follows the frame, or the next slot would get another troop than it shows.
    if (Camp::IsDeploy())
        DeploySelected();
    Refresh();
}

// A drag takes the same way as the button, so the card must be selected before DeployOnClick looks
// for the selection.
void PopupBarrack::DeployOnDrag(int index) {
    _selectedIndex = index;
    MainController::HighlightOnlyUnitInCamp(MainModel::barrackData.at(index));
    DeployOnClick();
}

void PopupBarrack::DeployOnClick() {
    AudioManager::Click();
    if (_selectedIndex < 0)
        return;
    DeploySelected();
    // Deploying is what the first step teaches, so it ends the tutorial and gives the buttons
    // back. The refresh after it swaps the deploy button for the cancel button.
    EndTutorial();
    Refresh();
}

void PopupBarrack::DeploySelected() {
    // The troop goes along with its place in the list, which is only good until the list changes.
    MainController::DeployUnit(MainModel::barrackData.at(_selectedIndex), _selectedIndex);
}

void PopupBarrack::CancelDeployOnClick() {
    AudioManager::Click();
    MainController::CancelDeployUnit();
}

void PopupBarrack::MergeAllOnClick() {
    AudioManager::Click();
    if (MainModel::IsCanMergeBarrack()) {
        // A waiting deploy holds a place in the list that is about to change.
        if (Camp::IsDeploy())
            MainController::CancelDeployUnit();
        MainController::MergeAllBarrack();
        AudioManager::Instance().Play(AUDIO_MERGE_TROOP);
        MainModel::SaveGame();
    }
    // Outside the condition, so that the mask also goes when there turned out to be nothing to
    // merge.
    MainModel::forceMergeInBarrack = false;
    _maskMerge->SetActive(false);
}

void PopupBarrack::AutoAdjustOnClick() {
    RearrangeArmy();
    // The slots are matched by their own index, not by their order in the list; an empty place
    // loads null.
    for (SlotUnit* slot : Camp::GetSlots()) {
        slot->LoadUnit(MainModel::campData[slot->IndexNum()]);
        slot->Land();
    }
    AudioManager::Instance().Play(AUDIO_DROP_DOWN_UNIT);
    // Raised only when the model and the slots agree, because the listeners read both lists again.
    MainController::onDoneDeployUnit.Raise();
    MainController::onChangeCamp.Raise();
    MainController::onChangeBarrack.Raise();
}

// A gate on top of each button's own condition: enabling the buttons again does not make the
// deploy button pressable without a selection.
void PopupBarrack::DisableButtons() {
    _buttonsEnabled = false;
    RefreshButtons();
}

void PopupBarrack::EnableButtons() {
    _buttonsEnabled = true;
    RefreshButtons();
}

void PopupBarrack::Display() {
    // The events may also come while the popup is not running. Nothing is lost, since OnEnabled
    // displays everything afresh.
    if (!IsRunning())
        return;
    // The card that the hand points at may be gone, and with it the way to end the tutorial.
    EndTutorial();
    // After a change the old index may belong to another troop or to none.
    _selectedIndex = -1;
    _scroller->Reload(Count(MainModel::barrackData),
                      [this](Node& cell, int index) { FillCell(cell, index); });
    _emptyNote->SetActive(MainModel::barrackData.empty());
    Refresh();
}

void PopupBarrack::FillCell(Node& cell, int index) {
    cell.name = "CellView" + std::to_string(index);
    cell.Require<ItemCellView>().SetData(MainModel::barrackData.at(index), index,
                                         *_parentTransformMove, _scroller->View(), *this);
    // Needed although Refresh does the same, because a cell that scrolls into view later is only
    // filled, not refreshed.
    DecorateCell(cell, index);
}

void PopupBarrack::DecorateCell(Node& cell, int index) const {
    ItemCellView& view = cell.Require<ItemCellView>();
    view.ShowMark(MarkOf(MainModel::barrackData, index, MainModel::campData));
    view.SetSelected(index == _selectedIndex);
}

void PopupBarrack::Refresh() {
    if (!IsRunning())
        return;
    for (const auto& [index, cell] : _scroller->VisibleCells())
        DecorateCell(*cell, index);
    // Lights up the camp troops that a barrack troop could merge with. While a deploy waits they
    // are left alone, as DeployOnDrag may have narrowed the highlight to the partners of a single
    // troop.
    if (!Camp::IsDeploy())
        for (const UnitGroupInfo* troop : MainModel::barrackData)
            if (const std::optional<int> slot = FindPartner(MainModel::campData, troop))
                MainController::HightlightUnitInCamp(*slot, true);
    RefreshButtons();
}

void PopupBarrack::RefreshButtons() {
    const bool canMerge = MainModel::IsCanMergeBarrack();
    // Depends on the merge alone, so the notice stays visible while the tutorial holds the button
    // disabled.
    _btnMergeNoti->SetActive(canMerge);
    _btnMerge->interactable = _buttonsEnabled && canMerge;
    _btnMerge->Self().Require<Pulse>().SetEnabled(_btnMerge->interactable);
    _btnDeploy->interactable = _buttonsEnabled && _selectedIndex >= 0;
    _btnDeploy->SetActive(!Camp::IsDeploy());
    _btnCancelDeploy->SetActive(Camp::IsDeploy());
    // Both ways to close are held as well, so the popup cannot be closed with them during the
    // first step.
    _btnClose->interactable = _btnCloseRed->interactable = _buttonsEnabled;
}

Routine PopupBarrack::PlayTutorialSelectItem() {
    // The hand needs the cell of a card, and the wait gives the freshly loaded list time to lay
    // its cells out.
    co_await Frames(3);
    PlayTutorial(++_tutorialStep);
}

// From step 1 this ends the deploy lesson, which enables the buttons again, and goes on to the
// scroll lesson.
void PopupBarrack::NextStepTutorial() {
    StopTutorial(_tutorialStep);
    PlayTutorial(++_tutorialStep);
}

void PopupBarrack::PlayTutorial(int step) {
    if (step == kDeployStep)
        ShowHowToDeploy();
    else if (step == kScrollStep)
        _tutorial->ShowScroll();
    else
        Log::Error(kInvalidStep);
}

void PopupBarrack::ShowHowToDeploy() {
    const auto deploy = SuggestDeploy(MainModel::barrackData, MainModel::campData, OpenSlots());
    Node* cell = deploy ? _scroller->CellAt(deploy->card) : nullptr;
    // Nothing to suggest, a card without a cell, or a deploy already waiting: the hand stays away.
    // The buttons are disabled only after this point, so the player is never held without a hint.
    if (!cell || Camp::IsDeploy())
        return;
    _tutorial->ShowDeploy(*cell, Camp::GetSlotTransform(deploy->slot));
    DisableButtons();
}

void PopupBarrack::StopTutorial(int step) {
    if (step != kDeployStep && step != kScrollStep) {
        Log::Error(kInvalidStep);
        return;
    }
    _tutorial->Stop();
    // Only the deploy step disables the buttons, so only its end enables them.
    if (step == kDeployStep)
        EnableButtons();
}

void PopupBarrack::EndTutorial() {
    // The step is set to 0 before the stop runs, so calling this again, as Display and OnDisabled
    // may do, has no effect.
    if (_tutorialStep > 0)
        StopTutorial(std::exchange(_tutorialStep, 0));
}

} // namespace vex
