/*
 * Hands out sounds that point into one table shared by all threads; it grows when a name is first
 * asked for and never shrinks.
 */
#include "engine/audio/Sound.h"

#include "engine/audio/Decoder.h"
#include "engine/core/Assets.h"

#include <map>
#include <mutex>

namespace vex {

Sound Sound::Named(std::string_view name) {
    static auto& lock = *new std::mutex;
    static std::map<std::string, Data, std::less<>> known;
    std::unique_lock guard(lock);
    auto found = known.find(name);
    if (found == known.end()) {
        // Measured unlocked, so that another thread can read ahead meanwhile.
        guard.unlock();
        const float seconds = Decoder(name).Seconds();
        guard.lock();
        // Two threads may have measured the same name meanwhile: emplace then keeps the earlier
        // entry, so both get the same pointer. Map entries never move, which keeps older pointers
        // valid.
        found = known.emplace(std::string(name), Data{std::string(name), seconds}).first;
    }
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
