#pragma once

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace vex {

/// Reads a baked sound's samples, from its start onwards.
class Decoder {
public:
    /// Throws `DataError` when the file is missing or damaged.
    explicit Decoder(std::string_view name);
    static std::string AssetOf(std::string_view name);

    int Channels() const { return _info.channels; }
    int Rate() const { return _info.samplerate; }
    std::int64_t Frames() const { return _info.frames; }
    float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(Rate()); }

    /// The next frames, interleaved: fewer near the end, and none at it.
    std::vector<float> Read(std::int64_t frames);
    void Rewind();

private:
    SF_INFO _info{};
    std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file;
};

} // namespace vex
