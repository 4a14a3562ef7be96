#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

/// Lets the camp slot of its node receive a card that is carried out of the barrack.
class SlotDragIn : public Component, public HoverHandler, public DropHandler {
public:
    SlotDragIn() { isPointerTarget = false; }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;

private:
    bool Accepts(const PointerEvent& event) const;
};

} // namespace vex
