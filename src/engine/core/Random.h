#pragma once

#include <cstdint>
#include <iterator>

namespace vex {

/// Uniform draws that are the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, but never reaching, 1.
    float Value();
    /// From `min` up to, but not including, `max`; an empty range gives `min`.
    int Range(int min, int max);
    /// Between `min` and `max`.
    float Range(float min, float max);

private:
    std::uint64_t _state;
};

/// The game's one source of chance.
namespace Random {

void Seed(std::uint64_t seed);
/// The stream that decides the game.
RandomStream& Game();
/// The stream for sparks and shakes, so that changing an effect never changes a battle.
RandomStream& Looks();

float Value();
int Range(int min, int max);
float Range(float min, float max);

/// One item of a list that is not empty.
template <class List>
auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
}

} // namespace Random
} // namespace vex
