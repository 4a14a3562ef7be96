/*
 * Copies event parameters into text pairs in the same order; texts pass unchanged, and 0.5 becomes
 * "0.5".
 */
#include "services/EventParameters.h"

#include <fmt/core.h>

namespace vex {

TextParameters AsTexts(const EventParameters& parameters) {
    TextParameters texts;
    for (const auto& [key, value] : parameters)
        texts.emplace_back(key,
                           value.IsText() ? value.AsText() : fmt::format("{}", value.AsDouble()));
    return texts;
}

} // namespace vex
