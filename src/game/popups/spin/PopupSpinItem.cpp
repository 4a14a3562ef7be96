/*
 * Animates one wheel page, leaving the rules of spinning to its caller. Init sets the slots, the
 * resting angle and the lock, after which the page can slide, play its unlocking or turn. The
 * content rect carries the slides and the rattle, the circle frame carries the turn, and the
 * pointer reacts to the frame's rotation. The unlock sequence and the turn are kept as members so
 * that being disabled or paused can finish them early.
 */
#include "game/popups/spin/PopupSpinItem.h"

#include "engine/animation/Particles.h"
#include "engine/render/Group.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/popups/spin/ItemSpin.h"
#include "game/popups/spin/SpinRules.h"

namespace vex {

namespace {

constexpr float kDistantScale = 0.3f;
constexpr float kFlickDegrees = 28;

} // namespace

VEX_COMPONENT(PopupSpinItem);

void PopupSpinItem::Describe(Fields& fields) {
    fields("contentRect", _contentRect);
    fields("shaderEffect", _shaderEffect);
    fields("circleFrame", _circleFrame);
    fields("pointer", _pointer);
    fields("mask", _mask);
    fields("lockIcon", _lockIcon);
    fields("lockChain", _lockChain);
    fields("unlockText", _unlockText);
    fields("particleSystems", _particleSystems);
    fields("glowParticleSystem", _glowParticleSystem);
}

// The n-th ItemSpin shows the n-th element, so the children must stand in slot order. Those beyond
// the list are hidden.
void PopupSpinItem::Init(const LuckySpinData& wheel, bool locked, int slot) {
    const std::vector<ItemSpin*> items = _circleFrame->GetAllInChildren<ItemSpin>();
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->SetActive(i < wheel.spinElements.size());
        if (i < wheel.spinElements.size())
            items[i]->Init(wheel.spinElements[i]);
    }
    _circleFrame->SetRotation(SpinRules::RestAngle(slot));
    // Keeps the first update of a turn from flicking the pointer for a slot that was already
    // there.
    _slotUnderPointer = slot;
    _unlockText->text = locked ? "Unlock at level " + std::to_string(wheel.levelUnlock) : "";
    ShowLock(locked);
}

// Also undoes what an unlocking leaves behind: the mask faded to 0, and the lock and chain
// switched off by BreakChains.
void PopupSpinItem::ShowLock(bool locked) {
    _mask->SetActive(locked);
    _mask->alpha = 1;
    _shaderEffect->intensity = locked ? 0 : 1;
    _lockIcon->SetActive(true);
    _lockChain->SetActive(true);
}

float PopupSpinItem::SlideDistance() const {
    return Self().Size().x / 3;
}

// Coming from the right on a page 900 wide, the content starts at +300 and 0.3 of its size, and
// ends centred at full size. Tweens left from an earlier slide are killed first, as they would
// pull at the same rect.
void PopupSpinItem::SlideIn(bool rightToLeft, float duration) {
    SetActive(true);
    Self().MoveToFront();
    Tween::KillAll(_contentRect);
    _contentRect->SetScale(kDistantScale);
    _contentRect->SetAnchoredPosition({rightToLeft ? SlideDistance() : -SlideDistance(), 0});
    Tween::Scale(_contentRect, 1, duration);
    Tween::MoveAnchoredX(_contentRect, 0, duration);
}

// Leaves on the side opposite to the one SlideIn enters from. The content is put back at rest
// first, in case an earlier slide was cut short.
void PopupSpinItem::SlideOut(bool rightToLeft, float duration) {
    Tween::KillAll(_contentRect);
    _contentRect->SetScale(1);
    _contentRect->SetAnchoredPosition({0, 0});
    Tween::Scale(_contentRect, kDistantScale, duration);
    Tween::MoveAnchoredX(_contentRect, rightToLeft ? -SlideDistance() : SlideDistance(), duration)
        .OnComplete([this] { SetActive(false); });
}

// An earlier run is completed before the lock is shown, because its ending hides the lock. The
// joined tweens play alongside the first shake, so a duration of 2 makes 0.5 + 2 + 0.5 = 3 seconds
// in all. PopupSpin waits only for the duration and thus lifts its block during the last second;
// if the page is then left, OnDisabled finishes the rest.
void PopupSpinItem::PlayUnlockAnimation(float duration) {
    _sequence.Kill(true);
    ShowLock(true);
    const auto strain = [this] {
        AudioManager::Instance().Play("power-up");
        for (Particles* particles : _particleSystems)
            particles->Play();
    };
    const auto colour = [this](float intensity) { _shaderEffect->intensity = intensity; };
    _sequence = Sequence(this)
                    .AppendInterval(0.5f)
                    .AppendCallback(strain)
                    .Append(Tween::ShakeRotation(_contentRect, 5, duration, {30, 90, false}))
                    .Join(Tween::ShakeRotation(_lockIcon, 15, duration, {20, 90, false}))
                    .Join(Tween::Value(this, 0, 1, duration, colour))
                    .AppendCallback([this] { BreakChains(); })
                    .Append(Tween::Fade(_mask, 0, 0.5f))
                    .SetUnscaled()
                    .OnComplete([this] { ShowLock(false); });
}

void PopupSpinItem::BreakChains() {
    AudioManager::Instance().Play("unlock");
    _glowParticleSystem->Play();
    _lockIcon->SetActive(false);
    _lockChain->SetActive(false);
}

// The slot is read from the wheel's final rotation, so the prize is the one the player sees under
// the pointer. Completing the turn early on a pause takes the same path and still reports the
// slot.
void PopupSpinItem::Turn(float angle, float duration, std::function<void(int)> landed) {
    _turn = Tween::Rotate(_circleFrame, angle, duration)
                .OnUpdate([this] { FlickPointer(); })
                .OnComplete([this, landed = std::move(landed)] {
                    _glowParticleSystem->Play();
                    landed(SpinRules::SlotAt(_circleFrame->Rotation()));
                });
}

// The exchange stores the new slot and yields the old one, so the pointer is knocked once per
// change and not on every frame. A frame that skips several slots gives one knock.
void PopupSpinItem::FlickPointer() {
    const int slot = SpinRules::SlotAt(_circleFrame->Rotation());
    if (std::exchange(_slotUnderPointer, slot) == slot)
        return;
    Tween::KillAll(_pointer);
    _pointer->SetRotation(kFlickDegrees);
    Tween::Rotate(_pointer, 0, 0.25f).SetEase(Ease::OutBack);
}

} // namespace vex
