#pragma once

#include "engine/scene/Singleton.h"

#include <map>

namespace vex {

class AudioSource;

/// Plays every baked sound by its name, under the player's sound and music settings. Each name
/// has one source, so playing it again starts it anew. Music tracks loop.
class AudioManager : public Singleton<AudioManager> {
public:
    /// The sound that every button starts with.
    static void Click();

    /// Applies both saved settings.
    void HandleAudioData();
    void TurnOnMusic();
    void MuteMusic();
    /// These two also reach the effects that are played without the manager.
    void TurnOnSound();
    void MuteSound();

    /// An unknown name logs an error. A muted sound still plays, unheard.
    void Play(std::string_view name, float pitch = 1);
    /// Plays on a new node of the scene, which removes itself unless it loops. Of those made with
    /// `music` only one lives at a time, and is returned as it is. Null for an unknown name.
    Node* Play(std::string_view name, bool loop, bool music);
    /// The name's own source; null for an unknown name.
    AudioSource* GetSound(std::string_view name);
    void Stop(std::string_view name);
    void StopAll();
    void StopMusic();
    /// Only for music; any other name logs a warning.
    bool IsPlaying(std::string_view name);
    /// Holds until the setting is next applied. What is muted stays so.
    void VolumeSound(std::string_view name, float value);

private:
    void OnCreated() override;
    void SetVolumes(bool ofMusic, float volume);

    std::map<std::string, Handle<AudioSource>, std::less<>> _sources;
    Handle<Node> _music;
    float _soundVolume = 1;
    float _musicVolume = 1;
};

} // namespace vex
