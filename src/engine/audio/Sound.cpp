#include "engine/audio/Sound.h"

#include "engine/audio/Decoder.h"
#include "engine/core/Assets.h"

#include <map>

namespace vex {

Sound Sound::Named(std::string_view name) {
    static std::map<std::string, Data, std::less<>> known;
    auto found = known.find(name);
    if (found == known.end())
        found = known.emplace(name, Data{std::string(name), Decoder(name).Seconds()}).first;
    Sound sound;
    sound._data = &found->second;
    return sound;
}

bool Sound::Exists(std::string_view name) {
    return Assets::Exists(Decoder::AssetOf(name));
}

bool Sound::IsMusic() const {
    constexpr float longestEffect = 10;
    return Seconds() > longestEffect;
}

void Read(const Source& source, Sound& sound) {
    sound = Sound::Named(source.json.AsText());
}

} // namespace vex
