#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace vex {

/// Makes the running command answer with this error.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace vex
