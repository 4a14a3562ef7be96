/*
 * Flies a floor's key to the key bar, and counts it and plays the sound only when it arrives.
 * Without a bar in the world the claim does nothing.
 */
#include "game/tower/board/KeySpecial.h"

#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/IdleMotions.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/tower/hud/KeyCount.h"

namespace vex {

VEX_COMPONENT(KeySpecial);

void KeySpecial::OnClaim() {
    Node* bar = World::FindTagged(GameConstant::TAG_KEY_COUNT);
    if (!bar)
        return;
    auto& keyCount = bar->Require<KeyCount>();
    // The idle bobbing would otherwise fight the tweens over the key's position.
    Self().Require<Bob>().SetEnabled(false);
    GameController::ShowKeyCount();
    // At once, as its floor may collapse while it still shakes.
    Self().SetParent(*bar);
    Sequence(this)
        .Append(Tween::ShakeRotation(Self(), 30, 0.5f, {.vibrato = 30}))
        .Append(Tween::Move(Self(), keyCount.GetNextKeyPosition(), 1))
        .OnComplete([this, &keyCount] {
            SetActive(false);
            keyCount.AddKey();
            AudioManager::Instance().Play(GameConstant::AUDIO_BOOST);
        });
}

} // namespace vex
