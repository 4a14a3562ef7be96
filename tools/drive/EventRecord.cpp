/*
 * Follows the profile's event file: each query first reads the lines added since the last one,
 * from the byte offset _read.
 */
#include "drive/EventRecord.h"

#include "engine/storage/Profile.h"

#include <fstream>

namespace vex {

std::vector<Json> EventRecord::Named(const std::string& name) {
    CatchUp();
    std::vector<Json> found;
    for (const Json& event : _events)
        if (const Json* given = event.Find("name"); given && *given == Json(name))
            found.push_back(event.Find("params") ? event.At("params") : Json::Object());
    return found;
}

std::vector<std::string> EventRecord::AnalyticsNames() {
    CatchUp();
    std::vector<std::string> names;
    for (const Json& event : _events)
        if (event.At("service") == Json("analytics"))
            names.push_back(event.At("name").AsText());
    return names;
}

void EventRecord::Forget() {
    CatchUp();
    _events.clear();
    _forgotten = _read;
}

void EventRecord::CatchUp() {
    // Opened at the end, so tellg gives the size; for a file that cannot be opened it gives -1,
    // which resets the offset as well.
    std::ifstream file(Profile::PathOf("events.jsonl"), std::ios::ate);
    // The file begins anew when it has grown to its bound.
    if (file.tellg() < _read)
        _read = _forgotten = 0;
    file.seekg(_read);
    // A last line without its line break hits the end of the file and waits for a later call. A
    // line of 10 characters moves _read by 11, the break included.
    for (std::string line; std::getline(file, line) && !file.eof();) {
        _read += std::ssize(line) + 1;
        _events.push_back(Json::Parse(line));
    }
}

} // namespace vex
