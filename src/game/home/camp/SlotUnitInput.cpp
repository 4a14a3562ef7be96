/*
 * Turns the pointer's events on a slot into a drag, a deployment or a drop. A press records the
 * drag in `Camp`'s shared state, and each slot entered afterwards hangs the same view on its own
 * hover node, which follows the finger every frame. The lift reads that shared state, not the slot
 * that gets the event, to choose where the troop goes.
 */
#include "game/home/camp/SlotUnit.h"

#include "engine/render/Image.h"
#include "engine/ui/Input.h"
#include "game/common/AudioManager.h"
#include "game/common/UnitGroup.h"
#include "game/home/camp/Camp.h"
#include "game/home/camp/SlotInfoPanel.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"

namespace vex {

using namespace GameConstant;

namespace {

/// Takes back most of the lift, so that the troop stands on the finger and not over the row above.
constexpr Vec2 kGrip{0, -60};

} // namespace

void SlotUnit::OnPointerDown(const PointerEvent&) {
    if (!Camp::AdmitFinger())
        return;
    // In deploy mode the press is used up here, so no drag begins, even on a slot that holds a
    // troop.
    if (Camp::IsDeploy()) {
        Deploy();
        return;
    }
    if (!_unit)
        return;
    AudioManager::Instance().Play(AUDIO_PICK_UP_UNIT);
    HideIdenticalEffect();
    _badge->SetActive(false);
    Camp::OnDragUnit(_index, *_unit);
    _unit->OnSelect();
    // The slot pressed holds the troop first, just as a slot entered later would.
    Hold(*_unit);
}

void SlotUnit::OnPointerEnter(const PointerEvent&) {
    if (Camp::s_unitOnDrag)
        Hold(*Camp::s_unitOnDrag);
}

void SlotUnit::OnPointerExit(const PointerEvent&) {
    SetInitialState();
}

void SlotUnit::OnLateUpdate() {
    const bool isDragging = Camp::s_unitOnDrag != nullptr;
    _effectLanding->SetActive(isDragging && Camp::s_slotIndexPointerOn == _index &&
                              !Camp::m_isHoverInBarrack);
    if (!isDragging)
        return;
    _hover->SetPosition(Input::PointerWorldPosition());
    _fxLaserIK->SetPosition(Input::PointerWorldPosition());
    // Added after the world position is set, which would otherwise overwrite it. The grip is in
    // local units, so it scales with the board.
    _hover->SetLocalPosition(_hover->LocalPosition() + kGrip);
}

void SlotUnit::OnPointerUp(const PointerEvent&) {
    if (!Camp::ReleaseFingers())
        return;
    // Cleared before the move, so that the slots stop following the finger and hide their landing
    // marks in the next late update.
    if (UnitGroup* dragged = std::exchange(Camp::s_unitOnDrag, nullptr))
        dragged->OnDeselect();
    // A negative index means that no slot was picked up from, as after a deploying press, so there
    // is nothing to move.
    if (Camp::s_slotIndexSelected < 0)
        return;
    if (Camp::m_isHoverInBarrack) {
        // The troop goes home for now; the barrack's drop follows, and ends the drag.
        MainController::MoveUnit(Camp::s_slotIndexSelected);
        return;
    }
    MainController::MoveUnit(Camp::s_slotIndexPointerOn);
    AudioManager::Instance().Play(AUDIO_DROP_DOWN_UNIT);
    Camp::OnDropUnit();
}

void SlotUnit::Hold(UnitGroup& dragged) {
    Camp::OnEnterSlot(_index);
    dragged.Self().SetParent(*_hover, Keep::Local);
    SetTileLit(true);
    _infoPanel->Show(*dragged.Data());
    // Reset before the drag is announced, since the other slots read this flag from the holder as
    // they look for a partner.
    _isFoundMerge = false;
    MainController::OnDragUnit(&dragged, this);
}

void SlotUnit::ShowMergeEffect(UnitGroup* unitOnDrag, SlotUnit* slotOnDrag) {
    if (!_unit || _unit == unitOnDrag)
        return;
    // The old mark goes first, so that a slot which fails the tests below ends up unmarked.
    HideMergeEffect();
    // During the tutorial, slot 0 at level 1 is the one place that may be marked.
    const bool allowed = !TutorialShared::isOn || (MainModel::level == 1 && _index == 0);
    if (!allowed || slotOnDrag->_isFoundMerge || !_unit->Equal(unitOnDrag))
        return;
    // The first match claims the flag, and equal troops that are asked later stay unmarked.
    slotOnDrag->_isFoundMerge = true;
    _effectCanMerge->SetActive(true);
}

void SlotUnit::HideMergeEffect() {
    _effectCanMerge->SetActive(false);
}

} // namespace vex
