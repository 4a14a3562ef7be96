/*
 * Plays one sound through an OpenAL source, either from the device's shared buffer or from a queue
 * of short pieces that are decoded along the way. Follow sets gain, pitch and looping, then feeds
 * the stream, and only then asks for the source's state to choose between pausing, playing and
 * reporting the end.
 */
#include "engine/audio/Voice.h"

#include "engine/audio/SoundDevice.h"

#include <AL/al.h>

namespace vex {
namespace {

// Two seconds of music lie ready, enough to bridge a scene load; a frame decodes one piece.
constexpr int kPiecesPerSecond = 4;
constexpr std::size_t kStreamPieces = 8;

} // namespace

Voice::Voice(SoundDevice& device, Sound sound) {
    const unsigned buffer = sound.IsMusic() ? 0 : device.BufferOf(sound);
    if (sound.IsMusic())
        _stream.emplace(sound.Name());
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::Follow(const Playback& playback, float gain, bool paused) {
    alSourcef(_source, AL_GAIN, std::max(gain, 0.0f));
    alSourcef(_source, AL_PITCH, playback.Speed());
    // A looping source never marks its queued pieces as processed, so a stream loops by rewinding
    // in Feed instead.
    alSourcei(_source, AL_LOOPING, playback.loop && !_stream);
    if (_stream)
        Feed(playback.loop);

    // A stream that stopped with pieces still queued only ran dry.
    const int state = Query(AL_SOURCE_STATE);
    _spent = state == AL_STOPPED && (!_stream || Query(AL_BUFFERS_QUEUED) == 0);
    if (paused && state == AL_PLAYING)
        alSourcePause(_source);
    else if (!paused && state != AL_PLAYING && !_spent)
        alSourcePlay(_source);
}

void Voice::Feed(bool loop) {
    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        unsigned buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
        std::erase(_streamBuffers, buffer);
    }
    if (_streamBuffers.size() >= kStreamPieces)
        return;
    // At 44,100 Hz a piece is 11,025 frames; the last one before the end may be shorter.
    const int frames = _stream->Rate() / kPiecesPerSecond;
    std::vector<float> samples = _stream->Read(frames);
    if (samples.empty() && loop) {
        _stream->Rewind();
        samples = _stream->Read(frames);
    }
    if (samples.empty())
        return;
    unsigned& buffer = _streamBuffers.emplace_back();
    alGenBuffers(1, &buffer);
    SoundDevice::Fill(buffer, samples, _stream->Channels(), _stream->Rate());
    alSourceQueueBuffers(_source, 1, &buffer);
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

} // namespace vex
