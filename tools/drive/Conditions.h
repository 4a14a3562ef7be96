#pragma once

#include "drive/Driver.h"

namespace vex {

struct Verdict {
    bool holds = false;
    /// What was found, where the screen does not show it.
    std::string found;
};

/// Judges a condition such as `not popup Shop`. Fails when the words are none.
Verdict Judge(Driver& driver, const Words& condition);
/// Whether the last word lies beyond those that the condition needs, and is a number.
bool EndsWithSpareNumber(const Words& condition);

} // namespace vex
