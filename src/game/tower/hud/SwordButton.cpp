/*
 * Slides the sword button in from the left edge, shows the tutorial parts on arrival if asked to,
 * and slides it out again.
 */
#include "game/tower/hud/SwordButton.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"

namespace vex {
namespace {

constexpr float kOfferDelay = 3;
constexpr float kSlideSeconds = 0.5f;

} // namespace

VEX_COMPONENT(SwordButton);

void SwordButton::Describe(Fields& fields) {
    fields("imgSword", _imgSword);
    fields("iconAds", _iconAds);
    fields("tutorial", _tutorial);
}

void SwordButton::Offer(int sword, bool showsAd, bool teach) {
    _imgSword->sprite = Sprite::Named("weapons/" + std::to_string(sword));
    _iconAds->SetActive(showsAd);
    // Mirrors the resting place: a button at -120 comes to 120. The absolute value keeps a button
    // that is already in from being sent out again.
    Tween::MoveAnchoredX(Self(), std::abs(Self().AnchoredPosition().x), kSlideSeconds)
        .SetDelay(kOfferDelay)
        .OnComplete([this, teach] { ShowTutorial(teach); });
}

void SwordButton::HideTutorial() {
    ShowTutorial(false);
}

void SwordButton::ShowTutorial(bool shown) {
    for (Node* part : _tutorial)
        part->SetActive(shown);
}

void SwordButton::Withdraw() {
    HideTutorial();
    // It may have been pressed on its way in.
    Tween::KillAll(Self());
    // Goes left by its own width, from wherever the slide in was cut off.
    Tween::MoveAnchoredX(Self(), -Self().Size().x, kSlideSeconds);
}

} // namespace vex
