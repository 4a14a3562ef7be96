#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The folder that holds one player's save, settings and logs. One game at a time may hold it.
namespace vex::Profile {

/// `$XDG_DATA_HOME/vexmarch`.
std::string DefaultFolder();

/// Creates and locks the folder, reads its `Settings` and opens its `Store`. Throws, with a line
/// for the player, when it cannot be made, another game holds it or its settings are malformed.
void Open(const std::string& folder);
/// Lets go of the folder without flushing; the store is empty and the settings are the defaults.
void Close();
bool IsOpen();

/// The path of a file in the profile, whether it exists or not; empty when no profile is open.
std::string PathOf(std::string_view file);
/// The file's content; none when it is missing or no profile is open. One that is no regular
/// file or cannot be read is passed over with a warning.
std::optional<std::string> ReadFile(std::string_view file);

} // namespace vex::Profile
