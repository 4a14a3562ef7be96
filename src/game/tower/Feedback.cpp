/*
 * Plays a random cry, buzzes if the player's setting is 1, and restarts effects, keeping no state
 * of its own.
 */
#include "game/tower/Feedback.h"

#include "engine/core/Random.h"
#include "game/common/AudioManager.h"
#include "game/common/VibrationExtension.h"
#include "game/config/names/Sounds.h"
#include "game/state/model/PlayerModel.h"

namespace vex::Feedback {

void PlayCry() {
    using namespace GameConstant;
    static constexpr std::array cries{AUDIO_DEAD_1, AUDIO_DEAD_2, AUDIO_DEAD_3, AUDIO_DEAD_4};
    AudioManager::Instance().Play(Random::Pick(cries));
}

void Vibrate(int milliseconds) {
    if (PlayerModel::vibraState == 1)
        VibrationExtension::Vibrate(milliseconds);
}

void Restart(Node& effect) {
    // Switched off first, so that an effect that is already active goes through activation again.
    effect.SetActive(false);
    effect.SetActive(true);
}

} // namespace vex::Feedback
