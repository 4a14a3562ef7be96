#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vex {

/// Names with a number each; a name may occur more than once.
using CountList = std::vector<std::pair<std::string, int>>;

/// A small map from name to number that keeps the order of insertion, which saved texts show.
class Counts {
public:
    Counts() = default;
    Counts(std::initializer_list<CountList::value_type> entries) : _entries(entries) {}

    bool Contains(std::string_view name) const;
    /// The number of that name, or `fallback` when it has none.
    int Get(std::string_view name, int fallback = 0) const;
    /// The number of that name, added as 0 when it has none.
    int& operator[](std::string_view name);
    /// Leaves a name that is there alone. Returns whether it was added.
    bool AddIfAbsent(std::string_view name, int number);

    const CountList& Entries() const { return _entries; }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    bool operator==(const Counts&) const = default;

private:
    CountList _entries;
};

} // namespace vex
