/*
 * Gives every table row an audio source on the manager's own node, and looks rows up by name to
 * play, stop or adjust them. A name in neither table gets a row on first use, if a baked sound has
 * it. Muting sets source volumes to 0 and leaves the rows' volumes alone, so switching back on
 * restores them. The three-argument Play instead spawns a separate node with its own source.
 */
#include "game/common/AudioManager.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "game/common/AudioHelper.h"
#include "game/config/GameConstant.h"
#include "game/hubs/HomeEvents.h"
#include "game/state/model/PlayerModel.h"

namespace vex {
namespace {

using Table = std::vector<AudioManager::Sound>;

// The pointer goes into the vector, so it lasts only until the table grows.
const AudioManager::Sound* Find(const Table& table, std::string_view name) {
    const auto record = std::ranges::find(table, name, &AudioManager::Sound::name);
    return record == table.end() ? nullptr : &*record;
}

void SetVolumes(const Table& table, bool isOn) {
    // A row with volume 0.6 goes to 0 when off and back to 0.6 when on, replacing whatever
    // VolumeSound had set.
    for (const AudioManager::Sound& record : table)
        record.source->volume = isOn ? record.volume : 0;
}

void StopSources(const Table& table) {
    for (const AudioManager::Sound& record : table)
        record.source->Stop();
}

} // namespace

VEX_COMPONENT(AudioManager);

void AudioManager::Sound::Describe(Fields& fields) {
    fields("name", name);
    fields("clip", clip);
    fields("volume", volume);
    fields("pitch", pitch);
    fields("loop", loop);
}

void AudioManager::Click() {
    Instance().Play(GameConstant::AUDIO_CLICK);
}

void AudioManager::Describe(Fields& fields) {
    fields("sounds", _sounds);
    fields("musics", _musics);
}

void AudioManager::OnCreated() {
    Singleton::OnCreated();
    // The base call can leave this node doomed; it then gets no sources and does not listen for
    // sounds.
    if (Self().IsDoomed())
        return;
    // Sources start audible, in line with the two flags' defaults, until HandleAudioData applies
    // the saved settings.
    for (Table* table : {&_sounds, &_musics})
        for (Sound& record : *table)
            MakeSource(record, true);
    Listen(HomeEvents::onPlaySound, [this](const std::string& name) { Play(name); });
}

void AudioManager::MakeSource(Sound& record, bool isOn) {
    if (!record.clip)
        record.clip = vex::Sound::Named(record.name);
    record.source = &Self().Add<AudioSource>();
    record.source->sound = record.clip;
    record.source->volume = isOn ? record.volume : 0;
    record.source->pitch = record.pitch;
    record.source->loop = record.loop;
}

void AudioManager::HandleAudioData() {
    // Exactly 1 means on here; any other saved value mutes.
    SetMusicOn(PlayerModel::musicState == 1);
    SetSoundOn(PlayerModel::soundState == 1);
}

void AudioManager::SetSoundOn(bool isOn) {
    // Remembered for sources that GetSound makes later and for VolumeSound.
    _isSoundOn = isOn;
    SetVolumes(_sounds, isOn);
    Audio::SetEffectsVolume(isOn ? 1 : 0);
}

void AudioManager::SetMusicOn(bool isOn) {
    _isMusicOn = isOn;
    SetVolumes(_musics, isOn);
}

const AudioManager::Sound* AudioManager::GetSound(std::string_view name) {
    for (const Table* table : {&_sounds, &_musics})
        if (const Sound* record = Find(*table, name))
            return record;
    if (!vex::Sound::Exists(name))
        return nullptr;
    Sound record{.name = std::string(name)};
    MakeSource(record, _isSoundOn);
    // Stored among the effects, so the next lookup finds it and adds no second source. Growing the
    // vector may move the rows, which ends the life of pointers returned earlier.
    return &_sounds.emplace_back(std::move(record));
}

void AudioManager::Play(std::string_view name, float pitch) {
    const Sound* record = GetSound(name);
    if (!record) {
        Log::Error("==========AudioManager: Audio name not found");
        return;
    }
    record->source->pitch = pitch;
    record->source->Play();
}

Node* AudioManager::Play(std::string_view name, bool loop, bool music) {
    const Sound* record = GetSound(name);
    if (!record)
        return nullptr;
    // The living music node is returned whatever name was asked for, so changing the track takes
    // destroying that node first.
    if (music && _music)
        return _music;
    Node& spawned = World::Scene().AddChild("audio");
    const int setting = music ? PlayerModel::musicState : PlayerModel::soundState;
    // Set before the helper starts playing, so a muted sound is not heard even briefly.
    spawned.Add<AudioSource>().volume = setting != 0 ? record->volume : 0;
    spawned.Add<AudioHelper>().Play(record->clip, loop);
    if (music)
        _music = &spawned;
    return &spawned;
}

void AudioManager::Stop(std::string_view name) {
    if (const Sound* record = GetSound(name))
        record->source->Stop();
}

void AudioManager::StopAll() {
    StopSources(_sounds);
    StopMusic();
}

void AudioManager::StopMusic() {
    StopSources(_musics);
}

bool AudioManager::IsPlaying(std::string_view name) const {
    // Searches the music table directly, since GetSound could add a row and a source just for
    // asking.
    if (const Sound* track = Find(_musics, name))
        return track->source->IsPlaying();
    Log::Warning("Music {} not found", name);
    return false;
}

void AudioManager::VolumeSound(std::string_view name, float value) {
    const Sound* record = GetSound(name);
    // GetSound prefers effects, so a name in both tables follows the sound setting. While that
    // setting is off, the value is dropped and not kept for later.
    if (record && (Find(_sounds, name) ? _isSoundOn : _isMusicOn))
        record->source->volume = value;
}

} // namespace vex
