#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>

namespace vex {

/// The nearest `int`: for sums and products that were worked out in 64 bits.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

/// Drops the fraction, stopping at the ends of `int`; not-a-number gives 0.
constexpr int Truncate(std::floating_point auto value) {
    if (value != value)
        return 0;
    return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

constexpr int SaturatingMultiply(int a, int b) {
    return Saturate(std::int64_t{a} * b);
}

/// `value` x `percent` / 100, rounded towards zero.
constexpr int Percent(int value, int percent) {
    return Saturate(std::int64_t{value} * percent / 100);
}

/// A container's size as an `int`, the type of every index in the game.
constexpr int Count(const auto& container) {
    return static_cast<int>(std::size(container));
}

} // namespace vex
