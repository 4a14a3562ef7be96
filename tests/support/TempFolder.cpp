/*
 * Makes a folder under the system's temporary directory and removes it on destruction.
 */
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace vex {

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "vexmarch-XXXXXX") {
    // mkdtemp replaces the X's within the string itself, so _path then holds the real name.
    if (!mkdtemp(_path.data()))
        throw std::runtime_error("cannot make " + _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(const std::string& file, const std::string& content) const {
    std::ofstream(PathOf(file), std::ios::binary) << content;
    return PathOf(file);
}

} // namespace vex
