#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

/// The area of the barrack that stores a camp troop dropped on it.
class BarrackSwitchToDeployZone : public Component, public HoverHandler, public DropHandler {
public:
    void Describe(Fields& fields) override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    /// Follows the slot's lift, which has sent the troop home but left the drag open.
    void OnDrop(const PointerEvent& event) override;

private:
    Handle<Node> _highlight;
};

} // namespace vex
