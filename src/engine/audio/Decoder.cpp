/*
 * Opens the Ogg file of a named sound with libsndfile and hands out its samples as floats, piece
 * by piece.
 */
#include "engine/audio/Decoder.h"

#include "engine/core/Assets.h"

#include <fmt/core.h>

namespace vex {

Decoder::Decoder(std::string_view name)
    : _file(sf_open(Assets::PathOf(AssetOf(name)).c_str(), SFM_READ, &_info), sf_close) {
    // The file was already opened above, but a missing one is reported first, for a plainer
    // message.
    if (!Assets::Exists(AssetOf(name)))
        throw DataError(fmt::format("no sound \"{}\"", name));
    if (!_file)
        throw DataError(sf_strerror(nullptr)).Within(AssetOf(name));
    if (Channels() > 2 || Frames() <= 0 || Frames() == SF_COUNT_MAX)
        throw DataError("expected a whole mono or stereo sound").Within(AssetOf(name));
}

std::string Decoder::AssetOf(std::string_view name) {
    return fmt::format("sounds/{}.ogg", name);
}

std::vector<float> Decoder::Read(std::int64_t frames) {
    // A frame holds one sample per channel, so 100 stereo frames are 200 floats. Near the end
    // fewer come back, and past it none.
    std::vector<float> samples(frames * Channels());
    samples.resize(sf_readf_float(_file.get(), samples.data(), frames) * Channels());
    return samples;
}

void Decoder::Rewind() {
    sf_seek(_file.get(), 0, SEEK_SET);
}

} // namespace vex
