#include "engine/audio/SoundDevice.h"

#include "engine/audio/Decoder.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace vex {
namespace {

/// Without a sound card, the sound systems that OpenAL tries fill standard error with complaints.
/// Meanwhile the whole process's standard error goes nowhere, whichever thread writes to it.
ALCdevice* OpenQuietly() {
    const int console = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(console, STDERR_FILENO);
    close(nowhere);
    close(console);
    return device;
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    // The limiter keeps a field full of blows from clipping.
    constexpr ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    std::unique_ptr<SoundDevice> output(new SoundDevice);
    output->_device = OpenQuietly();
    if (output->_device)
        output->_context = alcCreateContext(output->_device, attributes);
    if (!output->_context || !alcMakeContextCurrent(output->_context))
        return nullptr;
    return output;
}

SoundDevice::~SoundDevice() {
    for (const auto& entry : _buffers)
        alDeleteBuffers(1, &entry.second);
    if (_context) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    if (_device)
        alcCloseDevice(_device);
}

unsigned SoundDevice::BufferOf(Sound sound) {
    unsigned& buffer = _buffers[sound.Name()];
    if (buffer == 0) {
        Decoder decoder(sound.Name());
        alGenBuffers(1, &buffer);
        Fill(buffer, decoder.Read(decoder.Frames()), decoder.Channels(), decoder.Rate());
    }
    return buffer;
}

void SoundDevice::Fill(unsigned buffer, const std::vector<float>& samples, int channels, int rate) {
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32,
                 samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)), rate);
}

} // namespace vex
