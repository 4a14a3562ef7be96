/*
 * Keeps the commands in one table by name. RunCommand looks up the first word, checks the number
 * of the others against the usage text and calls the function.
 */
#include "drive/Commands.h"

#include "drive/Failure.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <map>

namespace vex {
namespace {

std::map<std::string, Command>& Table() {
    // Built on first use, so that it exists whichever file's constant is initialised first.
    static std::map<std::string, Command> table;
    return table;
}

} // namespace

bool AddCommands(std::initializer_list<Command> commands) {
    for (const Command& command : commands)
        Table().emplace(Split(command.usage, ' ').front(), command);
    return true;
}

void RunCommand(Driver& driver, const Words& words, Json& answer) {
    const auto found = Table().find(words.at(0));
    if (found == Table().end()) {
        Words names;
        for (const auto& entry : Table())
            names.push_back(entry.first);
        Fail("no command \"{}\"; there are: {}", words[0], Join(names, ", "));
    }
    Call call{driver, {words.begin() + 1, words.end()}, answer};
    CheckUsage(found->second.usage, call.arguments.size());
    found->second.run(call);
}

void CheckUsage(std::string_view usage, std::size_t count) {
    // "until CONDITION... [SECONDS]" has two spaces and one bracket: at most 2, at least 1, and
    // the dots lift the upper bound.
    const std::size_t most = std::ranges::count(usage, ' ');
    const std::size_t least = most - std::ranges::count(usage, '[');
    if (count < least || (count > most && usage.find("...") == std::string_view::npos))
        Fail("usage: {}", usage);
}

} // namespace vex
