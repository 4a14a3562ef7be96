/*
 * Lets a component play sounds through Audio, holding the Playback of the current one. Stop, Pause
 * and Resume only set its state, which Audio acts on at its next update, and OnLateUpdate copies
 * the fields into it. One-shots are not held, so none of these reach them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/core/Random.h"

namespace vex {

VEX_COMPONENT(AudioSource);

void AudioSource::Describe(Fields& fields) {
    fields("sound", sound);
    fields("sounds", sounds);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
    fields("mute", mute);
    fields("playOnEnable", playOnEnable);
    fields("oneShot", oneShot);
    fields.Handler("Play", this, &AudioSource::Play);
    fields.Handler("PlayOneShot", this, &AudioSource::PlayOneShot);
    fields.Handler("Stop", this, &AudioSource::Stop);
}

void AudioSource::Play() {
    // Stops the old sound even when no new one follows.
    Stop();
    if (const Sound chosen = Choose(); chosen && IsRunning())
        _playback = Audio::Play({chosen, Loudness(), pitch, loop});
}

void AudioSource::PlayOneShot() {
    Audio::PlayOneShot(Choose(), Loudness(), pitch);
}

void AudioSource::Stop() {
    // Lets go of the playback too; Audio has its own share and drops it later.
    if (_playback)
        std::exchange(_playback, nullptr)->state = Playback::State::Stopped;
}

void AudioSource::Pause() {
    if (Is(Playback::State::Playing))
        _playback->state = Playback::State::Paused;
}

void AudioSource::Resume() {
    // Only from a pause, so a sound that has ended is not revived.
    if (Is(Playback::State::Paused))
        _playback->state = Playback::State::Playing;
}

void AudioSource::OnEnabled() {
    if (playOnEnable && oneShot)
        PlayOneShot();
    else if (playOnEnable)
        Play();
}

void AudioSource::OnLateUpdate() {
    if (!_playback)
        return;
    // Muting sets the volume to 0 and leaves the position running, so unmuting picks the sound up
    // further on.
    _playback->volume = Loudness();
    _playback->pitch = pitch;
    _playback->loop = loop;
}

Sound AudioSource::Choose() const {
    if (sounds.empty())
        return sound;
    return sounds[Random::Looks().Range(0, static_cast<int>(sounds.size()))];
}

} // namespace vex
