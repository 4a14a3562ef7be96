/*
 * Lights the slot's tile when a carried card enters and deploys to the slot when it is dropped.
 * Both go through one test: a long-pressed card, a deploy that still waits and an enabled slot, so
 * a drag that merely scrolls the list has no effect here.
 */
#include "game/home/barrack/SlotDragIn.h"

#include "game/home/barrack/SimpleDragHandler.h"
#include "game/home/camp/Camp.h"
#include "game/home/camp/SlotUnit.h"

namespace vex {

VEX_COMPONENT(SlotDragIn);

void SlotDragIn::OnPointerEnter(const PointerEvent& event) {
    if (Accepts(event))
        Self().Require<SlotUnit>().SetTileLit(true);
}

void SlotDragIn::OnDrop(const PointerEvent& event) {
    if (Accepts(event))
        Self().Require<SlotUnit>().Deploy();
}

bool SlotDragIn::Accepts(const PointerEvent& event) const {
    const auto* card = event.dragged ? event.dragged->Get<SimpleDragHandler>() : nullptr;
    return card && card->IsDraging() && Camp::IsDeploy() && Self().Require<SlotUnit>().IsEnabled();
}

} // namespace vex
