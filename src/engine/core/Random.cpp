/*
 * Draws numbers from two shared streams, one for the game and one for looks, which `Seed` replaces
 * together. The free functions take from the game stream.
 */
#include "engine/core/Random.h"

namespace vex {
namespace {

RandomStream game(1);
RandomStream looks(2);

} // namespace

// SplitMix64: every seed is a good one, and the state is a single word.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomStream::Value() {
    // Keeps 24 bits, which a float holds exactly: the largest result is 16777215 / 16777216, just
    // under 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the stream does not advance.
    if (max <= min)
        return min;
    // Worked out in 64 bits, since -2000000000 to 2000000000 spans 4000000000, too much for an
    // `int`.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

void Random::Seed(std::uint64_t seed) {
    // A throwaway stream turns the one seed into two different ones.
    RandomStream seeds(seed);
    game = RandomStream(seeds.Bits());
    looks = RandomStream(seeds.Bits());
}

RandomStream& Random::Game() {
    return game;
}

RandomStream& Random::Looks() {
    return looks;
}

float Random::Value() {
    return game.Value();
}

int Random::Range(int min, int max) {
    return game.Range(min, max);
}

float Random::Range(float min, float max) {
    return game.Range(min, max);
}

} // namespace vex
