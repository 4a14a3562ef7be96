#pragma once

#include "engine/core/Fields.h"

/// Lets the driver and tests set a variable by name. Write it once, at namespace scope of a source
/// file, after the variable: `VEX_FLAG("ads.failLoads", failLoads);`
#define VEX_FLAG(name, variable) VEX_FLAG_AT(name, variable, __COUNTER__)
#define VEX_FLAG_AT(name, variable, number) VEX_FLAG_NUMBERED(name, variable, number)
#define VEX_FLAG_NUMBERED(name, variable, number)                                                  \
    [[maybe_unused]] static const bool kFlag##number = ::vex::Flags::Register(name, variable)

/// Developer switches, which may change at any time of a run. A player cannot reach them.
namespace vex::Flags {

using Setter = std::function<void(const Json&)>;

bool Register(std::string name, Setter set, std::function<void()> restore);

/// `variable` is any kind of field, and must live as long as the program.
template <class T>
bool Register(std::string name, T& variable) {
    const auto set = [&variable](const Json& value) { Read(Source{value}, variable); };
    return Register(std::move(name), set, [&variable, initial = variable] { variable = initial; });
}

/// Throws `DataError` for an unknown name or a value of the wrong kind.
void Set(std::string_view name, const Json& value);
/// Gives every flag that was set the value it was registered with.
void Reset();

} // namespace vex::Flags
