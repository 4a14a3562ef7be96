/*
 * Keeps named setter and restore functions in one table, built on first use so that static
 * initialisers in other files can `Register` in whatever order they run. `Set` runs a setter, and
 * `Reset` restores only the entries marked as changed.
 */
#include "engine/core/Flags.h"

#include "engine/core/Text.h"

#include <fmt/core.h>

#include <map>

namespace vex::Flags {
namespace {

struct Flag {
    Setter set;
    std::function<void()> restore;
    bool changed = false;
};

std::map<std::string, Flag, std::less<>>& All() {
    static std::map<std::string, Flag, std::less<>> flags;
    return flags;
}

} // namespace

bool Register(std::string name, Setter set, std::function<void()> restore) {
    // A name already taken keeps its first entry, and this gives false.
    return All().emplace(std::move(name), Flag{std::move(set), std::move(restore)}).second;
}

void Set(std::string_view name, const Json& value) {
    const auto found = All().find(name);
    if (found == All().end()) {
        std::vector<std::string> names;
        for (const auto& entry : All())
            names.push_back(entry.first);
        throw DataError(fmt::format("no flag \"{}\"; there are: {}", name, Join(names, ", ")));
    }
    // Marked before the setter runs, so that `Reset` also restores a variable whose setter threw.
    found->second.changed = true;
    found->second.set(value);
}

void Reset() {
    for (auto& [name, flag] : All())
        if (std::exchange(flag.changed, false))
            flag.restore();
}

} // namespace vex::Flags
