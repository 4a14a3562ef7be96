/*
 * Turns asset paths into places on disk and reads the files there as text or JSON. PathOf stands
 * before each access and prefers a redirection to the data folder. Load faults get the asset's
 * path added on their way out.
 */
#include "engine/core/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

namespace vex::Assets {
namespace {

namespace fs = std::filesystem;

// The link leads to the running program, so the working directory does not matter. A program in
// /usr/bin without an assets folder beside it gets /usr/share/vexmarch.
fs::path FindRoot() {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(home / "assets") ? home / "assets" : home.parent_path() / "share/vexmarch";
}

std::map<std::string, std::string, std::less<>>& Redirections() {
    static std::map<std::string, std::string, std::less<>> files;
    return files;
}

} // namespace

std::string PathOf(std::string_view path) {
    static const std::string root = FindRoot().string();
    // Only exactly the same spelling of the path matches, and the replacement is used as it
    // stands, not below the root.
    const auto redirected = Redirections().find(path);
    return redirected != Redirections().end() ? redirected->second
                                              : fmt::format("{}/{}", root, path);
}

void Redirect(std::string_view path, std::string file) {
    Redirections()[std::string(path)] = std::move(file);
}

bool Exists(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(PathOf(path), ignored);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const fs::path base = PathOf(folder);
    std::vector<std::string> names;
    std::error_code missing;
    // With an error code, a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(base, missing))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(base).replace_extension().string());
    // Directories are walked in no fixed order.
    std::ranges::sort(names);
    return names;
}

std::string LoadText(std::string_view path) {
    const std::string place = PathOf(path);
    std::error_code missing;
    const std::uintmax_t size = fs::file_size(place, missing);
    std::ifstream file(place, std::ios::binary);
    if (missing || !file)
        throw DataError("no such asset").Within(path);
    // Read in one piece: a stream of text would grow by copying.
    std::string text(size, '\0');
    if (!file.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw DataError("cannot be read").Within(path);
    return text;
}

Json LoadJson(std::string_view path) {
    // This stays outside the try block, since LoadText already names the path and would otherwise
    // have it added twice.
    const std::string text = LoadText(path);
    try {
        return Json::Parse(text);
    } catch (const DataError& fault) {
        throw fault.Within(path);
    }
}

} // namespace vex::Assets
