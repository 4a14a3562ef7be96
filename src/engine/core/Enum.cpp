/*
 * Splits the text of an enum's value list into names and numbers, then searches that list in both
 * directions.
 */
#include "engine/core/Enum.h"

#include "engine/core/Text.h"

namespace vex {

EnumTable::EnumTable(std::string_view declaration) {
    // "None = -1, Player, Bot" gives -1, 0 and 1, as the language itself counts.
    int value = 0;
    for (const std::string& item : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(item, '=');
        if (sides.size() > 1)
            value = ParseInt(sides[1]).value();
        if (!Trim(sides[0]).empty())
            _entries.emplace_back(Trim(sides[0]), value++);
    }
}

std::string EnumTable::NameOf(int value) const {
    // When names share a number, the one declared first wins.
    for (const auto& [name, number] : _entries)
        if (number == value)
            return name;
    return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [candidate, number] : _entries)
        if (candidate == name)
            return number;
    return std::nullopt;
}

} // namespace vex
