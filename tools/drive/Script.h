#pragma once

#include "engine/core/Json.h"

#include <deque>
#include <optional>

namespace vex {

/// The lines still to run: those of files, and after them standard input when there is no script.
class Script {
public:
    struct Line {
        std::string text;
        /// Empty for standard input.
        std::string file;
        int number = 0;
        /// How many includes lead to it.
        int depth = 0;
    };

    explicit Script(bool readsInput) : _readsInput(readsInput) {}

    /// Where a path leads, counted from the file of the current line.
    std::string Resolve(const std::string& path) const;
    /// Puts that file's lines next.
    void Include(const std::string& path);
    /// Moves on to the next line; false at the end.
    bool Advance();
    const Line& Current() const { return _current; }
    /// Whether a file still has a command to run.
    bool HasMore() const { return !_waiting.empty(); }

    Json Save() const;
    void Restore(const Json& saved);

private:
    bool _readsInput;
    Line _current;
    std::deque<Line> _waiting;
};

} // namespace vex
