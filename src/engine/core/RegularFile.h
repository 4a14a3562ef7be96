#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Files that the game keeps beside the save. A pipe, a device or a folder in the place of one is
/// never read or written, since it could keep the game waiting for ever.
namespace vex::RegularFile {

/// The whole content; none when the file is missing. Throws `std::runtime_error` with a line that
/// names the path when it is no regular file or cannot be read.
std::optional<std::string> Read(const std::string& path);
/// Appends `text`, creating the file when it is missing. Throws as `Read` does.
void Append(const std::string& path, std::string_view text);

} // namespace vex::RegularFile
