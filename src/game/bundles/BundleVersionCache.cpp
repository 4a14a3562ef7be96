/*
 * Keeps one file for each bundle version, in a folder for each bundle name. Every operation gets
 * its place from `PathOf`, so a version that was added is found and cleared under the same path.
 */
#include "game/bundles/BundleVersionCache.h"

#include "engine/storage/Profile.h"
#include "game/bundles/Md5.h"

#include <filesystem>
#include <fstream>

namespace vex::BundleVersionCache {

namespace fs = std::filesystem;

std::string PathOf(const BundleRequestOptions& version) {
    // Digests, so that no text of a catalogue can steer the path.
    return Profile::PathOf("bundles/" + Md5(version.bundleName) + "/" + Md5(version.hash));
}

bool Add(const BundleRequestOptions& version, std::string_view bytes) {
    const fs::path path = PathOf(version);
    if (path.empty())
        return false;
    // The bytes go to a side file that is renamed at the end, so a write that breaks off leaves no
    // half bundle under the final name.
    const fs::path part = path.string() + ".part";
    std::error_code fault;
    fs::create_directories(path.parent_path(), fault);
    // The flush brings out a full disk before the stream's state is tested.
    if (!(std::ofstream(part, std::ios::binary) << bytes << std::flush))
        return false;
    fs::rename(part, path, fault);
    return !fault;
}

bool Holds(const BundleRequestOptions& version) {
    std::error_code fault;
    return !version.hash.empty() && fs::exists(PathOf(version), fault);
}

void Clear(const BundleRequestOptions& version) {
    std::error_code fault;
    fs::remove(PathOf(version), fault);
}

void ClearOthers(const BundleRequestOptions& version) {
    const fs::path kept = PathOf(version);
    std::error_code fault;
    // This also sweeps out side files left by broken writes.
    for (const fs::path& file : fs::directory_iterator(kept.parent_path(), fault))
        if (file != kept)
            fs::remove(file, fault);
}

} // namespace vex::BundleVersionCache
