/*
 * Keeps the button's state in two places: the Button's own switch, and a spent flag that overrules
 * it. CoolDown runs a routine that empties the mask and then switches the button on again. Spend
 * stops that routine and leaves the mask full.
 */
#include "game/battle/skills/SkillButton.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/battle/BattleField.h"

namespace vex {

namespace {

constexpr float kHoldSeconds = 1.2f;

} // namespace

VEX_COMPONENT(SkillButton);

void SkillButton::Describe(Fields& fields) {
    fields("button", _button);
    fields("icon", _icon);
    fields("mask", _mask);
}

void SkillButton::ShowIn(Node& container) {
    Self().SetParent(container, Keep::Local);
    container.SetActive(true);
    SetActive(true);
    SetInteractable(false);
}

void SkillButton::SetInteractable(bool interactable) {
    _button->interactable = interactable && !_isSpent;
}

void SkillButton::CoolDown(float seconds, Callback onComplete) {
    SetInteractable(false);
    // Drops a cooldown still running, so that a single routine moves the mask.
    StopAllRoutines();
    StartRoutine(ICoolDown(seconds, std::move(onComplete)));
}

Routine SkillButton::ICoolDown(float seconds, Callback onComplete) {
    co_await Seconds(kHoldSeconds);
    // With 4 of 10 seconds left the mask is filled to 0.4. In a freeze it stands still.
    for (float left = seconds; left > 0;) {
        ShowMask(left / seconds);
        co_await NextFrame();
        if (!BattleField::isFreeze)
            left -= Time::Delta();
    }
    if (onComplete)
        onComplete();
    _mask->SetActive(false);
    SetInteractable(true);
}

void SkillButton::Spend() {
    _isSpent = true;
    StopAllRoutines();
    SetInteractable(false);
    ShowMask(1);
}

void SkillButton::ShowMask(float fill) {
    _mask->SetActive(true);
    _mask->fill = fill;
}

} // namespace vex
