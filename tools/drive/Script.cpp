/*
 * Feeds a run its command lines, one at a time. Include puts a file's lines at the front of a
 * queue, Advance takes from that front, and standard input is read only once the queue is empty.
 * Save and Restore carry the waiting lines over in a list of four-part records.
 */
#include "drive/Script.h"

#include "drive/Failure.h"
#include "engine/core/Text.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace vex {
namespace {

constexpr int kMaxDepth = 16;

bool IsCommand(std::string_view line) {
    return !Trim(line).empty() && !Trim(line).starts_with('#');
}

/// Unbuffered, so that a restarted driver finds the rest of the input.
std::optional<std::string> ReadInputLine() {
    std::string line;
    // The newline is dropped. A last line without one still counts, and nothing at all means the
    // end of the input.
    for (char letter; read(STDIN_FILENO, &letter, 1) == 1; line += letter)
        if (letter == '\n')
            return line;
    return line.empty() ? std::nullopt : std::optional(line);
}

} // namespace

std::string Script::Resolve(const std::string& path) const {
    // For standard input the file is empty, so the path stays relative to the working directory.
    // From "run/main.txt", "more.txt" leads to "run/more.txt", and an absolute path is taken as it
    // is.
    return std::filesystem::path(_current.file).parent_path() / path;
}

void Script::Include(const std::string& path) {
    const std::string file = Resolve(path);
    std::ifstream stream(file);
    if (!stream || std::filesystem::is_directory(file))
        Fail("cannot read {}", file);
    if (_current.depth >= kMaxDepth)
        Fail("{} includes itself", file);
    // The place moves one past each inserted line, so the file keeps its order ahead of what was
    // waiting: a and b before x give a, b, x. It is taken from insert's result because inserting
    // into a deque invalidates iterators.
    auto place = _waiting.begin();
    int number = 1;
    // Blank and comment lines are counted though not queued, so the numbers match the file.
    for (std::string text; std::getline(stream, text); ++number)
        if (IsCommand(text))
            place = _waiting.insert(place, {text, file, number, _current.depth + 1}) + 1;
}

bool Script::Advance() {
    if (HasMore()) {
        _current = std::move(_waiting.front());
        _waiting.pop_front();
        return true;
    }
    while (const auto line = _readsInput ? ReadInputLine() : std::nullopt) {
        _current = {*line};
        if (IsCommand(*line))
            return true;
    }
    return false;
}

Json Script::Save() const {
    Json lines = Json::Array();
    // The order of the parts must match the one in Restore. The current line is not among them.
    for (const Line& line : _waiting)
        lines.Items().push_back(Json::Array({line.text, line.file, line.number, line.depth}));
    return lines;
}

void Script::Restore(const Json& saved) {
    for (const Json& line : saved.Items()) {
        const std::vector<Json>& parts = line.Items();
        _waiting.push_back(
            {parts.at(0).AsText(), parts.at(1).AsText(), parts.at(2).AsInt(), parts.at(3).AsInt()});
    }
}

} // namespace vex
