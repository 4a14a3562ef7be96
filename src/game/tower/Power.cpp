/*
 * Works out changes of power in 64 bits and then keeps the low 32, so an overflow wraps:
 * 2147483647 + 1 gives -2147483648.
 */
#include "game/tower/Power.h"

#include <cstdint>

namespace vex::Power {
namespace {

int Wrapped(std::int64_t value) {
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

} // namespace

int Gain(int power, int value, std::string_view operation) {
    if (operation == "+")
        return Wrapped(std::int64_t{power} + value);
    if (operation == "x")
        return Wrapped(std::int64_t{power} * value);
    return power;
}

int Lose(int power, int value, std::string_view operation) {
    if (operation == "-")
        return Wrapped(std::int64_t{power} - value);
    // Division drops the fraction: 7 / 2 leaves 3.
    if (operation == "/")
        return value == 0 ? 0 : Wrapped(std::int64_t{power} / value);
    return power;
}

} // namespace vex::Power
