#pragma once

#include "drive/Driver.h"

namespace vex {

/// What a command is called with. It fails by throwing.
struct Call {
    Driver& driver;
    /// The words after its name.
    Words arguments;
    /// It may add members to this.
    Json& answer;
};

struct Command {
    /// Its name and arguments, which fix how many it takes: "until CONDITION... [SECONDS]".
    const char* usage;
    void (*run)(Call&);
};

/// Makes commands known. Each file of commands calls it once, to initialise a constant.
bool AddCommands(std::initializer_list<Command> commands);
void RunCommand(Driver& driver, const Words& words, Json& answer);
/// Fails, showing the usage, unless it allows that many arguments.
void CheckUsage(std::string_view usage, std::size_t count);

} // namespace vex
