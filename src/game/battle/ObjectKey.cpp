/*
 * Plays a key's flight into the key bar: the fade and the move start together, and the end of the
 * move hands over the key and fades the bar out.
 */
#include "game/battle/ObjectKey.h"

#include "engine/animation/Tween.h"
#include "engine/render/Group.h"
#include "game/common/AudioManager.h"
#include "game/common/TripleKey.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kFadeOutSeconds = 5;

} // namespace

VEX_COMPONENT(ObjectKey);

void ObjectKey::FlyTo(TripleKey& tripleKey) {
    Tween::Fade(tripleKey.Self().Require<Group>(), 1, kFadeInSeconds);
    // Starts beside the fade. The bar needs 0.5 of the flight's 1 second to appear, so it is fully
    // visible before the key arrives.
    Tween::Move(Self(), tripleKey.NextSlot(), kFlightSeconds)
        .SetEase(Ease::InOutCubic)
        .OnComplete([this, bar = Handle(&tripleKey)] {
            Self().Destroy();
            bar->AddKey();
            AudioManager::Instance().Play(GameConstant::AUDIO_UI_BONUS);
            Tween::Fade(bar->Self().Require<Group>(), 0, kFadeOutSeconds);
        });
}

} // namespace vex
