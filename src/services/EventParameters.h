#pragma once

#include "engine/core/Json.h"

namespace vex {

/// An event's parameters in order: texts, integers or reals.
using EventParameters = std::vector<Json::Member>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

/// The same parameters, with each number in its shortest decimal form.
TextParameters AsTexts(const EventParameters& parameters);

} // namespace vex
