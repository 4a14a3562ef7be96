#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

/// Answers a press on a locked slot with the level that opens it.
class SlotLockedReq : public Component, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    Template _textFlyObj;
    bool _isUsingToast = false;
};

} // namespace vex
