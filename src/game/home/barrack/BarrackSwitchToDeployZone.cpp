/*
 * Lets the player put a camp troop into the barrack by dropping it here. The state of the drag is
 * shared through Camp's static members: this zone reports the hover there, reads the selected
 * slot, and ends the drag with OnDropUnit.
 */
#include "game/home/barrack/BarrackSwitchToDeployZone.h"

#include "game/common/AudioManager.h"
#include "game/common/UnitGroup.h"
#include "game/home/camp/Camp.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(BarrackSwitchToDeployZone);

void BarrackSwitchToDeployZone::Describe(Fields& fields) {
    fields("highlight", _highlight);
}

void BarrackSwitchToDeployZone::OnPointerEnter(const PointerEvent&) {
    Camp::m_isHoverInBarrack = true;
    _highlight->SetActive(Camp::s_unitOnDrag != nullptr);
}

void BarrackSwitchToDeployZone::OnPointerExit(const PointerEvent&) {
    Camp::m_isHoverInBarrack = false;
    _highlight->SetActive(false);
    // A selected slot without a dragged troop is a drag whose troop has already gone home. It is
    // ended here, as no drop will do so.
    if (Camp::s_slotIndexSelected >= 0 && !Camp::s_unitOnDrag)
        Camp::OnDropUnit();
}

void BarrackSwitchToDeployZone::OnDrop(const PointerEvent&) {
    const int slot = Camp::s_slotIndexSelected;
    // A negative index means that what was dropped did not come from a camp slot.
    if (slot < 0)
        return;
    MainController::StoredUnitFromCampToBarrack(slot, MainModel::campData[slot]);
    AudioManager::Instance().Play(GameConstant::AUDIO_DROP_DOWN_UNIT);
    Camp::OnDropUnit();
}

} // namespace vex
