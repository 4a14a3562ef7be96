#pragma once

#include "engine/core/Json.h"

namespace vex {

using Words = std::vector<std::string>;

/// Splits a line as a shell does: at blanks, with quotes and backslashes, and up to a "#" that
/// begins a word. Fails on an open quote.
Words SplitWords(std::string_view line);
/// The JSON value that the word spells, or else the word as a text.
Json ValueOf(const std::string& word);
/// Fails unless the word is a number of seconds, 0 or more.
double SecondsOf(const std::string& word);

} // namespace vex
