/*
 * Keeps the list of started sounds, moves their clocks and gives some of them a voice on the
 * device. Play adds a channel whose Playback is shared with the caller, who steers the sound by
 * changing it. Update moves the positions, passes them to the voices and then drops what is over.
 * A playback runs and ends on time with or without a voice, so the game behaves the same in
 * silence.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/SoundDevice.h"
#include "engine/audio/Voice.h"
#include "engine/core/Time.h"

#include <cmath>

namespace vex::Audio {
namespace {

constexpr int kMaxVoices = 32;
constexpr int kMaxVoicesOfOneSound = 4;
/// Copies of a sound that start closer together than this are only louder, not richer.
constexpr float kMinGapSeconds = 0.04f;

struct Channel {
    std::shared_ptr<Playback> playback;
    // Null while the sound goes unheard; the playback carries on regardless.
    std::unique_ptr<Voice> voice;
};

// Declared before `mix`, so that at exit the voices are destroyed before the device they were made
// on.
std::unique_ptr<SoundDevice> device;

struct Mix {
    /// Oldest first.
    std::vector<Channel> channels;
    std::map<std::string, int, std::less<>> record;
    float effectsVolume = 1;
    bool paused = false;
} mix;

// Loops and music are never cut off to make room, nor held back for starting close together.
bool IsExpendable(const Playback& playback) {
    return !playback.loop && !playback.sound.IsMusic();
}

/// Silences the oldest expendable voice among those that `matches`, once there are `limit`.
template <class Test>
void Limit(int limit, Test matches) {
    Channel* oldest = nullptr;
    for (Channel& channel : mix.channels) {
        if (!channel.voice || !matches(*channel.playback))
            continue;
        // Counts down to see whether a new voice still fits: with a limit of 4, the fourth match
        // brings it to 0 and the oldest expendable one gives way. If none is expendable, nothing
        // is silenced and the number may pass the limit.
        --limit;
        if (!oldest && IsExpendable(*channel.playback))
            oldest = &channel;
    }
    if (limit <= 0 && oldest)
        oldest->voice.reset();
}

bool HasJustStarted(Sound sound) {
    return std::ranges::any_of(mix.channels, [sound](const Channel& channel) {
        const Playback& other = *channel.playback;
        // Copies without a voice or at zero volume do not count, as they cannot stand in for the
        // new one.
        return channel.voice && other.sound == sound && other.volume > 0 &&
               other.state == Playback::State::Playing && other.position < kMinGapSeconds;
    });
}

std::unique_ptr<Voice> MakeVoice(const Playback& playback) {
    if (!device || (IsExpendable(playback) && HasJustStarted(playback.sound)))
        return nullptr;
    // The limit for one sound goes first: a voice it frees no longer counts towards the total,
    // which may spare another sound.
    Limit(kMaxVoicesOfOneSound,
          [&](const Playback& other) { return other.sound == playback.sound; });
    Limit(kMaxVoices, [](const Playback&) { return true; });
    return std::make_unique<Voice>(*device, playback.sound);
}

void Advance(Playback& playback) {
    if (playback.state != Playback::State::Playing || mix.paused)
        return;
    playback.position += Time::RealDelta() * playback.Speed();
    // A loop keeps what runs over the end, so its beat does not drift: 2.1 seconds into a sound of
    // 2 becomes 0.1.
    if (playback.loop)
        playback.position = std::fmod(playback.position, playback.sound.Seconds());
    else if (playback.position >= playback.sound.Seconds())
        playback.state = Playback::State::Ended;
}

void UpdateVoices() {
    for (auto& [playback, voice] : mix.channels) {
        if (voice && playback->state != Playback::State::Stopped)
            voice->Follow(*playback,
                          playback->volume * (playback->sound.IsMusic() ? 1 : mix.effectsVolume),
                          mix.paused || playback->state == Playback::State::Paused);
        // A stopped sound loses its voice at once, while one that has ended keeps it until the
        // voice is spent.
        if (voice && (voice->IsSpent() || playback->state == Playback::State::Stopped))
            voice.reset();
    }
}

bool IsOver(const Channel& channel) {
    const Playback::State state = channel.playback->state;
    return !channel.voice && (state == Playback::State::Ended || state == Playback::State::Stopped);
}

} // namespace

bool OpenDevice() {
    // Voices belong to the device they were made on, so the old ones go first. Only Play makes
    // voices, so sounds already under way stay silent on the new device.
    CloseDevice();
    device = SoundDevice::Open();
    return device != nullptr;
}

void CloseDevice() {
    // The voices hold on to the device, so they must go before it.
    for (Channel& channel : mix.channels)
        channel.voice.reset();
    device.reset();
}

std::shared_ptr<Playback> Play(Playback playback) {
    ++mix.record[playback.sound.Name()];
    // The voice is made before the channel joins the list, so a new sound never counts against its
    // own limits.
    Channel channel{std::make_shared<Playback>(playback), MakeVoice(playback)};
    return mix.channels.emplace_back(std::move(channel)).playback;
}

void PlayOneShot(Sound sound, float volume, float pitch) {
    if (sound)
        Play({sound, volume, pitch});
}

void SetEffectsVolume(float volume) {
    mix.effectsVolume = volume;
}

float EffectsVolume() {
    return mix.effectsVolume;
}

void SetPaused(bool paused) {
    mix.paused = paused;
    // Passes the change to the voices at once instead of at the next Update.
    UpdateVoices();
}

int TimesPlayed(std::string_view name) {
    const auto found = mix.record.find(name);
    return found == mix.record.end() ? 0 : found->second;
}

void ClearRecord() {
    mix.record.clear();
}

void Update() {
    for (const Channel& channel : mix.channels)
        Advance(*channel.playback);
    UpdateVoices();
    std::erase_if(mix.channels, IsOver);
}

void Reset() {
    // Also clears the record, the effects volume and the pause. The device stays open; a Playback
    // that a caller still holds no longer moves.
    mix = {};
}

} // namespace vex::Audio
