#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace vex {

/// The files of a zip archive, held in memory. Their names are keys, never paths on a disk.
class AssetBundle {
public:
    /// Null when the bytes are no sound archive or, unless `crc` is 0, have another CRC-32.
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::uint32_t crc);

    bool IsLoaded() const { return _loaded; }
    /// The file's content until the bundle is unloaded; null when there is no such file.
    const std::string* Find(const std::string& name) const;
    void Unload();

private:
    std::map<std::string, std::string> _files;
    bool _loaded = true;
};

} // namespace vex
