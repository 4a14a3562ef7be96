#pragma once

#include "engine/audio/Sound.h"

#include <AL/alc.h>

#include <map>
#include <memory>

namespace vex {

/// The OpenAL output and the effects that were decoded for it. It must outlive its voices.
class SoundDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> Open();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// The buffer with the whole sound, decoded at its first use.
    unsigned BufferOf(Sound sound);
    static void Fill(unsigned buffer, const std::vector<float>& samples, int channels, int rate);

private:
    SoundDevice() = default;

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::map<std::string, unsigned> _buffers;
};

} // namespace vex
