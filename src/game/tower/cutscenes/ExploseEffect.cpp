/*
 * Turns a meteor along its flight and, on landing, plays its burst and destroys its node.
 */
#include "game/tower/cutscenes/ExploseEffect.h"

#include "engine/animation/Rig.h"
#include "game/common/AudioManager.h"
#include "game/config/names/Sounds.h"

namespace vex {

VEX_COMPONENT(ExploseEffect);

void ExploseEffect::Describe(Fields& fields) {
    fields("skeletonExplose", _skeletonExplose);
    fields("glow", _glow);
}

// Straight down needs an eighth of a turn, and {-1, -1} none.
void ExploseEffect::AimAlong(Vec2 direction) {
    // It is painted flying down and to the left.
    Self().SetRotation(AngleOf(direction) - AngleOf({-1, -1}));
}

void ExploseEffect::Explose(bool playSound) {
    if (playSound) {
        AudioManager::Instance().VolumeSound(GameConstant::AUDIO_CUT_SCENE_METEOUR_IMPACT, 0.1f);
        AudioManager::Instance().Play(GameConstant::AUDIO_CUT_SCENE_METEOUR_IMPACT);
    }
    _glow->SetActive(false);
    // The burst is shown upright, whatever the flight's angle. The node lives until the animation
    // ends.
    Self().SetRotation(0);
    _skeletonExplose->Play("explose").OnComplete([this] { Self().Destroy(); });
}

} // namespace vex
