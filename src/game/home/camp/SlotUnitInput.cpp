#include "game/home/camp/SlotUnit.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "game/common/AudioManager.h"
#include "game/common/UnitGroup.h"
#include "game/home/camp/Camp.h"
#include "game/home/camp/SlotInfoPanel.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"
#include "game/state/Shared.h"

namespace vex {

using namespace GameConstant;

void SlotUnit::OnPointerDown(const PointerEvent&) {
    if (!Camp::AdmitFinger())
        return;
    if (Camp::IsDeploy()) {
        Deploy();
        return;
    }
    if (!_unit)
        return;
    AudioManager::Instance().Play(AUDIO_PICK_UP_UNIT);
    SetIdenticalEffect(false);
    _badge->SetActive(false);
    Camp::s_slotIndexSelected = _index;
    Camp::s_unitOnDrag = _unit;
    _unit->OnSelect();
    _liftedPosition = _unit->Self().AnchoredPosition();
    Hold(*_unit);
}

void SlotUnit::OnPointerEnter(const PointerEvent&) {
    if (Camp::s_unitOnDrag)
        Hold(*Camp::s_unitOnDrag);
}

void SlotUnit::OnPointerExit(const PointerEvent&) {
    SetInitialState();
}

void SlotUnit::OnDrag(const PointerEvent& event) {
    if (!Camp::s_unitOnDrag)
        return;
    // The barrack has no slot to jump into, so there the troop hangs from the finger.
    Node& view = Camp::s_unitOnDrag->Self();
    if (Camp::m_isHoverInBarrack)
        view.SetPosition(event.WorldPosition());
    else
        view.SetAnchoredPosition(_liftedPosition);
}

void SlotUnit::OnPointerUp(const PointerEvent&) {
    if (!Camp::ReleaseFingers())
        return;
    if (UnitGroup* dragged = std::exchange(Camp::s_unitOnDrag, nullptr))
        dragged->OnDeselect();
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
    Camp::s_slotIndexPointerOn = _index;
    dragged.Self().SetParent(*_hover, Keep::Local);
    SetTileLit(true);
    _infoPanel->Show(*dragged.Data());
    _isFoundMerge = false;
    MainController::OnDragUnit(&dragged, this);
}

void SlotUnit::ShowMergeEffect(UnitGroup* unitOnDrag, SlotUnit* slotOnDrag) {
    if (!_unit || _unit == unitOnDrag)
        return;
    HideMergeEffect();
    const bool allowed = !TutorialShared::isOn || (MainModel::level == 1 && _index == 0);
    if (!allowed || slotOnDrag->_isFoundMerge || !_unit->Equal(unitOnDrag))
        return;
    slotOnDrag->_isFoundMerge = true;
    _effectCanMerge->SetActive(true);
    Tween::Move(_fxLaserIK, slotOnDrag->_hover->Position(), 0.05f);
}

void SlotUnit::HideMergeEffect() {
    _effectCanMerge->SetActive(false);
}

} // namespace vex
