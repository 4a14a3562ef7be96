#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Button;
class Image;

/// A button of the skill panel: a picture under a mask that shows the cooldown.
class SkillButton : public Component {
public:
    void Describe(Fields& fields) override;

    /// Appears as the last of `container`, not yet usable.
    void ShowIn(Node& container);
    Image& Icon() const { return *_icon; }
    /// Whether it is shown and not spent.
    bool IsAvailable() const { return Self().ActiveSelf() && !_isSpent; }
    /// A spent button stays off.
    void SetInteractable(bool interactable);
    /// Switches it off for a short hold and then `seconds` of unfrozen time. `onComplete` is
    /// called unless it is spent meanwhile.
    void CoolDown(float seconds, Callback onComplete = {});
    /// Switches it off for the rest of the battle.
    void Spend();

private:
    Routine ICoolDown(float seconds, Callback onComplete);
    void ShowMask(float fill);

    Handle<Button> _button;
    Handle<Image> _icon;
    Handle<Image> _mask;
    bool _isSpent = false;
};

} // namespace vex
