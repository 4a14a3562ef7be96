#include "game/common/AudioHelper.h"

#include "engine/audio/AudioSource.h"

namespace vex {

void AudioHelper::Play(Sound clip, bool loop) {
    AudioSource& source = Self().Require<AudioSource>();
    source.sound = clip;
    source.loop = loop;
    source.Play();
    if (!loop)
        StartRoutine(RemoveWhenSilent());
}

Routine AudioHelper::RemoveWhenSilent() {
    while (Self().Require<AudioSource>().IsPlaying())
        co_await NextFrame();
    Self().Destroy();
}

} // namespace vex
