#pragma once

#include <functional>
#include <optional>
#include <string>

namespace vex {

/// What went wrong in a service, or nothing.
using ServiceError = std::optional<std::string>;
/// How a service says, on a later frame, that a request has ended.
using Reply = std::function<void(const ServiceError&)>;

} // namespace vex
