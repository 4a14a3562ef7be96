#pragma once

#include "engine/audio/Decoder.h"
#include "engine/audio/Playback.h"

namespace vex {

class SoundDevice;

/// What makes a playback heard: an OpenAL source with a whole effect, or with a stream of music.
class Voice {
public:
    Voice(SoundDevice& device, Sound sound);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Call it every frame: it starts, pauses and tunes the source, and keeps a stream fed.
    void Follow(const Playback& playback, float gain, bool paused);
    /// Whether the last sample was heard.
    bool IsSpent() const { return _spent; }

private:
    void Feed(bool loop);
    int Query(int property) const;

    unsigned _source = 0;
    std::optional<Decoder> _stream;
    std::vector<unsigned> _streamBuffers;
    bool _spent = false;
};

} // namespace vex
