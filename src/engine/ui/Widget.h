#pragma once

#include "engine/render/Visual.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

/// What the controls share: they turn grey while unusable and give way under a finger.
class Widget : public Visual, public PressHandler {
public:
    /// When false it is grey and does nothing, but still stops the pointer.
    bool interactable = true;
    /// How small it looks while pressed. The node's own scale is left to tweens and game code.
    float pressedScale = 0.92f;

    void Describe(Fields& fields) override;

    /// Running, interactable and in no group that forbids it.
    bool IsUsable() const;

protected:
    /// A tap on the usable widget that did not turn into a drag.
    virtual void OnTapped() {}

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisabled() override;

private:
    void OnPointerClick(const PointerEvent& event) final;
    void OnAnimate() final;
    void Influence(DrawScope& scope) const final;

    bool _held = false;
    float _squash = 1;
};

} // namespace vex
