#pragma once

#include "engine/audio/Playback.h"
#include "engine/scene/Component.h"

namespace vex {

/// Plays one sound at a time, in real time, and stops when it is hidden or destroyed.
/// Its fields may change while it plays.
class AudioSource : public Component {
public:
    Sound sound;
    /// When there are any, each play picks one of these in place of `sound`.
    std::vector<Sound> sounds;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// Makes the play on enabling a one-shot: for a spark or a shot that is gone before its sound.
    bool oneShot = false;

    void Describe(Fields& fields) override;

    /// From the start. Does nothing without a sound, or while the source is hidden or disabled.
    void Play();
    /// Over whatever is playing, and on to its end even when the node is destroyed.
    void PlayOneShot();
    void Stop();
    void Pause();
    void Resume();
    /// False while paused. One-shots do not count.
    bool IsPlaying() const { return Is(Playback::State::Playing); }

private:
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }
    void OnDestroyed() override { Stop(); }
    void OnLateUpdate() override;

    bool Is(Playback::State state) const { return _playback && _playback->state == state; }
    Sound Choose() const;
    float Loudness() const { return mute ? 0 : volume; }

    std::shared_ptr<Playback> _playback;
};

} // namespace vex
