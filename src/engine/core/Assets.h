#pragma once

#include "engine/core/Fields.h"

#include <string>
#include <string_view>
#include <vector>

/// The game's data folder, which lies beside the program or in `../share/vexmarch`.
/// Paths are relative to it, such as "config/config-chest.json".
namespace vex::Assets {

/// The full path of an asset, whether it exists or not.
std::string PathOf(std::string_view path);
bool Exists(std::string_view path);
/// From now on `file` is read in place of that asset, so that a test need not follow the tuning.
void Redirect(std::string_view path, std::string file);
/// The files below `folder` that end in `extension`, sorted, without the folder or the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

/// These throw a `DataError` that names the file, the place and the fault.
std::string LoadText(std::string_view path);
Json LoadJson(std::string_view path);

/// Reads a JSON file into a record, a list of records or any other kind of field.
template <class T>
T Load(std::string_view path) {
    const Json json = LoadJson(path);
    T value{};
    try {
        Read(Source{json}, value);
    } catch (const DataError& fault) {
        throw fault.Within(path);
    }
    return value;
}

} // namespace vex::Assets
