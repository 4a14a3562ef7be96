/*
 * Unpacks a whole zip archive from memory into a map from entry name to content. Loading tests the
 * checksum, opens the archive and reads each entry in turn, and a failure at any point gives null,
 * never a bundle with part of its files. The contents are copies, so the caller's bytes may go
 * once loading has returned.
 */
#include "game/bundles/AssetBundle.h"

#include <zip.h>
#include <zlib.h>

#include <array>
#include <optional>

namespace vex {
namespace {

/// A small archive can unfold into more than the memory holds.
constexpr std::size_t kMaxUnpackedBytes = 1 << 30;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using ArchiveFile = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// The source only points at the bytes, so they must outlive the archive. An opened archive owns
// its source; when opening fails the source is still ours and must be freed here.
Archive OpenArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive)
        zip_source_free(source);
    return {archive, zip_discard};
}

/// Reads to the very end, which is where the entry's own checksum is tested.
std::optional<std::string> ReadEntry(zip_t* archive, zip_int64_t index, std::size_t maxBytes) {
    const ArchiveFile file(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!file)
        return std::nullopt;
    std::string content;
    std::array<char, 1 << 14> block;
    while (const zip_int64_t count = zip_fread(file.get(), block.data(), block.size())) {
        // A negative count is a read error, and testing it first keeps it out of the unsigned sum.
        // The limit is tested before the block is added: with 100 bytes allowed and 60 read, a
        // block of 50 is refused.
        if (count < 0 || content.size() + count > maxBytes)
            return std::nullopt;
        content.append(block.data(), count);
    }
    return content;
}

} // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes,
                                                         std::uint32_t crc) {
    if (crc != 0 && crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != crc)
        return nullptr;
    const Archive archive = OpenArchive(bytes);
    if (!archive || bytes.empty())
        return nullptr;

    auto bundle = std::make_shared<AssetBundle>();
    // One allowance for all entries together, 1 GiB: after an entry of 300 MiB the rest may fill
    // 724.
    std::size_t room = kMaxUnpackedBytes;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        const char* name = zip_get_name(archive.get(), index, 0);
        std::optional<std::string> content = ReadEntry(archive.get(), index, room);
        if (!name || !content)
            return nullptr;
        room -= content->size();
        // A name that comes twice keeps its last content, though both count against the room.
        bundle->_files[name] = std::move(*content);
    }
    return bundle;
}

const std::string* AssetBundle::Find(const std::string& name) const {
    const auto found = _files.find(name);
    return found == _files.end() ? nullptr : &found->second;
}

// All who share the bundle lose its files at once, and pointers got from `Find` dangle. `IsLoaded`
// is how the other holders can tell.
void AssetBundle::Unload() {
    _files.clear();
    _loaded = false;
}

} // namespace vex
