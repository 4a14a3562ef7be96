#include "game/common/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/common/AudioHelper.h"
#include "game/config/GameConstant.h"
#include "game/hubs/HomeEvents.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(AudioManager);

void AudioManager::Click() {
    Instance().Play(GameConstant::AUDIO_CLICK);
}

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    if (!Self().IsDoomed())
        Listen(HomeEvents::onPlaySound, [this](const std::string& name) { Play(name); });
}

void AudioManager::HandleAudioData() {
    SetVolumes(true, PlayerModel::musicState == 1 ? 1 : 0);
    SetVolumes(false, PlayerModel::soundState == 1 ? 1 : 0);
}

void AudioManager::TurnOnMusic() {
    SetVolumes(true, 1);
}

void AudioManager::MuteMusic() {
    SetVolumes(true, 0);
}

void AudioManager::TurnOnSound() {
    SetVolumes(false, 1);
}

void AudioManager::MuteSound() {
    SetVolumes(false, 0);
}

void AudioManager::SetVolumes(bool ofMusic, float volume) {
    (ofMusic ? _musicVolume : _soundVolume) = volume;
    Audio::SetEffectsVolume(_soundVolume);
    for (const auto& [name, source] : _sources)
        if (source->sound.IsMusic() == ofMusic)
            source->volume = volume;
}

AudioSource* AudioManager::GetSound(std::string_view name) {
    if (const auto found = _sources.find(name); found != _sources.end())
        return found->second;
    if (!Sound::Exists(name))
        return nullptr;
    AudioSource& source = Self().Add<AudioSource>();
    source.sound = Sound::Named(name);
    source.loop = source.sound.IsMusic();
    source.volume = source.sound.IsMusic() ? _musicVolume : _soundVolume;
    _sources.emplace(name, &source);
    return &source;
}

void AudioManager::Play(std::string_view name, float pitch) {
    AudioSource* source = GetSound(name);
    if (!source) {
        Log::Error("==========AudioManager: Audio name not found");
        return;
    }
    source->pitch = pitch;
    source->Play();
}

Node* AudioManager::Play(std::string_view name, bool loop, bool music) {
    if (!Sound::Exists(name))
        return nullptr;
    if (music && _music)
        return _music;
    Node& spawned = World::Scene().AddChild("audio");
    const int setting = music ? PlayerModel::musicState : PlayerModel::soundState;
    spawned.Add<AudioSource>().volume = setting != 0 ? 1 : 0;
    spawned.Add<AudioHelper>().Play(Sound::Named(name), loop);
    if (music)
        _music = &spawned;
    return &spawned;
}

void AudioManager::Stop(std::string_view name) {
    if (AudioSource* source = GetSound(name))
        source->Stop();
}

void AudioManager::StopAll() {
    for (const auto& [name, source] : _sources)
        source->Stop();
}

void AudioManager::StopMusic() {
    for (const auto& [name, source] : _sources)
        if (source->sound.IsMusic())
            source->Stop();
}

bool AudioManager::IsPlaying(std::string_view name) {
    const AudioSource* source = GetSound(name);
    if (source && source->sound.IsMusic())
        return source->IsPlaying();
    Log::Warning("Music {} not found", name);
    return false;
}

void AudioManager::VolumeSound(std::string_view name, float value) {
    if (AudioSource* source = GetSound(name))
        source->volume = value * (source->sound.IsMusic() ? _musicVolume : _soundVolume);
}

} // namespace vex
