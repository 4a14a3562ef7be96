#pragma once

#include <string>

namespace vex {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return _path; }
    std::string PathOf(const std::string& file) const { return _path + "/" + file; }
    /// Returns the file's path.
    std::string Write(const std::string& file, const std::string& content) const;

private:
    std::string _path;
};

} // namespace vex
