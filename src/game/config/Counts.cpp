/*
 * Finds names by a linear scan of the entry list. The first of several equal names is the one read
 * and changed.
 */
#include "game/config/Counts.h"

#include <algorithm>

namespace vex {

namespace {

auto FindEntry(auto& entries, std::string_view name) {
    return std::ranges::find(entries, name, &CountList::value_type::first);
}

} // namespace

bool Counts::Contains(std::string_view name) const {
    return FindEntry(_entries, name) != _entries.end();
}

int Counts::Get(std::string_view name, int fallback) const {
    const auto entry = FindEntry(_entries, name);
    return entry == _entries.end() ? fallback : entry->second;
}

bool Counts::AddIfAbsent(std::string_view name, int number) {
    if (Contains(name))
        return false;
    _entries.emplace_back(name, number);
    return true;
}

// The reference points into the vector, so adding another name may leave it dangling. Finish with
// it before the next insertion.
int& Counts::operator[](std::string_view name) {
    const auto entry = FindEntry(_entries, name);
    return entry == _entries.end() ? _entries.emplace_back(name, 0).second : entry->second;
}

} // namespace vex
