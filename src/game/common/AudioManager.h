#pragma once

#include "engine/audio/Sound.h"
#include "engine/scene/Singleton.h"

namespace vex {

class AudioSource;

/// Plays sounds and music by name, under the player's two settings. Each name has one source, so
/// playing it again starts it anew. The tables are in the template `common/audio`; a baked sound
/// that neither lists is an effect at full volume.
class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* kTemplate = "common/audio";

    /// A row of either table.
    struct Sound {
        std::string name;
        /// Without one, the baked sound of that name.
        vex::Sound clip;
        /// While its setting is on.
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        Handle<AudioSource> source;

        void Describe(Fields& fields);
    };

    /// The sound that every button starts with.
    static void Click();

    void Describe(Fields& fields) override;

    /// Applies both saved settings.
    void HandleAudioData();
    void TurnOnMusic() { SetMusicOn(true); }
    void MuteMusic() { SetMusicOn(false); }
    /// These two also reach the effects that are played without the manager.
    void TurnOnSound() { SetSoundOn(true); }
    void MuteSound() { SetSoundOn(false); }

    /// An unknown name logs an error. A muted sound still plays, unheard.
    void Play(std::string_view name, float pitch = 1);
    /// Plays on a new node of the scene, which removes itself unless it loops. Of those made with
    /// `music` only one lives at a time, and is returned as it is. Null for an unknown name.
    Node* Play(std::string_view name, bool loop, bool music);
    /// An effect before a track of the same name; null for an unknown name. Valid until the
    /// manager's next call.
    const Sound* GetSound(std::string_view name);
    void Stop(std::string_view name);
    void StopAll();
    void StopMusic();
    /// Only for music; any other name logs a warning.
    bool IsPlaying(std::string_view name) const;
    /// Holds until the setting is next applied. What is muted stays so.
    void VolumeSound(std::string_view name, float value);

private:
    void OnCreated() override;
    void MakeSource(Sound& record, bool isOn);
    void SetSoundOn(bool isOn);
    void SetMusicOn(bool isOn);

    std::vector<Sound> _sounds;
    std::vector<Sound> _musics;
    Handle<Node> _music;
    bool _isSoundOn = true;
    bool _isMusicOn = true;
};

} // namespace vex
