/*
 * Starts a routine at each opening that puts the label and the background button out of action,
 * waits, and brings them back.
 */
#include "game/popups/offers/DelayedDecline.h"

#include "engine/animation/Tween.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"

namespace vex {

namespace {

constexpr float kDelaySeconds = 2;
constexpr float kFadeSeconds = 0.5f;

} // namespace

VEX_COMPONENT(DelayedDecline);

void DelayedDecline::Describe(Fields& fields) {
    fields("textNo", _textNo);
    fields("buttonBg", _buttonBg);
}

void DelayedDecline::OnEnabled() {
    StartRoutine(DelayShowNoTks());
}

Routine DelayedDecline::DelayShowNoTks() {
    // Needed every time, since the previous opening may have left both switched on.
    _textNo->SetActive(false);
    _buttonBg->SetEnabled(false);
    co_await Seconds(kDelaySeconds);
    _textNo->SetActive(true);
    // Cleared before the fade, or the label would appear at the opacity it had last.
    _textNo->SetAlpha(0);
    Tween::Fade(_textNo.Get(), 1, kFadeSeconds);
    // Works as soon as the fade starts, at 2 seconds; the label is fully visible at 2.5.
    _buttonBg->SetEnabled(true);
}

} // namespace vex
