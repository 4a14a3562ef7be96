#pragma once

#include <string_view>

/// The arithmetic of the hero's power. It wraps on overflow, and nothing here can fail.
namespace vex::Power {

/// A tie is lost.
constexpr bool Beats(int power, int number) {
    return number < power;
}

/// `operation` is "+" or "x"; any other changes nothing.
int Gain(int power, int value, std::string_view operation);
/// `operation` is "-" or "/"; any other changes nothing. Dividing by 0 gives 0.
int Lose(int power, int value, std::string_view operation);

} // namespace vex::Power
