/*
 * Starts a node's source and leaves the rest to routines that look at it once a frame, one for the
 * fading and one for the clean-up.
 */
#include "game/common/AudioHelper.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"

namespace vex {

void AudioHelper::Play(Sound clip, bool loop) {
    AudioSource& source = Self().Require<AudioSource>();
    source.sound = clip;
    source.loop = loop;
    source.Play();
    if (!loop)
        StartRoutine(RemoveWhenSilent());
}

void AudioHelper::Play3D(Sound clip, float distance, bool loop, Vec2 position) {
    Self().SetPosition(position);
    StartRoutine(FadeWithDistance(distance));
    Play(clip, loop);
}

Routine AudioHelper::FadeWithDistance(float distance) {
    // The volume found at the start is the ceiling, so set it before calling Play3D.
    const float fullVolume = Self().Require<AudioSource>().volume;
    for (;;) {
        const float away = glm::distance(Self().Position(), Camera::Main().Self().Position());
        // With full volume 0.8 and distance 10, a camera 5 away gives 0.4. A distance of 0 takes
        // the silent branch and never divides.
        Self().Require<AudioSource>().volume =
            away < distance ? fullVolume * (1 - away / distance) : 0;
        co_await NextFrame();
    }
}

Routine AudioHelper::RemoveWhenSilent() {
    while (Self().Require<AudioSource>().IsPlaying())
        co_await NextFrame();
    Self().Destroy();
}

} // namespace vex
