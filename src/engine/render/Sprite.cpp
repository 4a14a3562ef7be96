/*
 * Finds sprites by name in one library for the whole process, which reads a sheet's index when a
 * name from that sheet is first asked for. Library::Find does the loading and the lookup under one
 * lock, and a Sprite then carries a bare pointer to the entry. That pointer is read later without
 * the lock, which relies on entries staying in the map, where adding others does not move them.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Assets.h"
#include "engine/render/SpriteData.h"

#include <fmt/core.h>

#include <map>
#include <mutex>
#include <set>

namespace vex {
namespace {

struct IndexEntry {
    std::string image;
    std::array<int, 2> pixels{};
    // x, y, width and height, y being the top edge; the border below is left, top, right, bottom.
    std::array<float, 4> box{};
    std::array<float, 4> border{};

    void Describe(Fields& fields) {
        fields("image", image);
        fields("pixels", pixels);
        fields("box", box);
        fields("border", border);
    }
};

/// The sprites of the sheets that were asked for so far. Any thread may look one up, as a rig is
/// read ahead on a thread of its own; a sprite, once added, stays in place.
class Library {
public:
    const SpriteData* Find(std::string_view name) {
        const std::scoped_lock lock(_mutex);
        // The last slash ends the sheet's name: "ui/icons/coin" reads sprites/ui/icons.json. A
        // name without a slash loads nothing and is not found.
        const std::size_t slash = name.rfind('/');
        if (slash != name.npos && !_sheets.contains(name.substr(0, slash)))
            LoadSheet(std::string(name.substr(0, slash)));
        const auto found = _sprites.find(name);
        return found == _sprites.end() ? nullptr : &found->second;
    }

private:
    void LoadSheet(const std::string& sheet) {
        const std::string path = fmt::format("sprites/{}.json", sheet);
        if (Assets::Exists(path)) {
            const Json index = Assets::LoadJson(path);
            try {
                for (const auto& [name, entry] : index.Members())
                    Add(sheet + "/" + name, entry);
            } catch (const DataError& fault) {
                throw fault.Within(path);
            }
        }
        // Marked last, so that an index that throws is read again at the next lookup. A sheet
        // without an index is marked too, and not looked for again.
        _sheets.insert(sheet);
    }

    // The index is in the art's terms, with y down.
    void Add(const std::string& name, const Json& json) {
        IndexEntry entry;
        Read(Source{json}, entry);
        const auto [x, y, width, height] = entry.box;
        const auto [left, top, right, bottom] = entry.border;
        // The size is taken before the insertion, so the first image gets 0; an image seen before,
        // even in another sheet, keeps its number.
        const int number = _images.try_emplace(entry.image, _images.size()).first->second;
        const std::string stem = entry.image.substr(0, entry.image.rfind('.'));
        // Turning y up swaps the edges: a y of -30 and a height of 40 reach from -10 to 30.
        _sprites[name] = {.name = name,
                          .texture = fmt::format("images/{}.texture", stem),
                          .width = entry.pixels[0],
                          .height = entry.pixels[1],
                          .imageNumber = number,
                          .box = {{x, -y - height}, {x + width, -y}},
                          .borderMin = {left, bottom},
                          .borderMax = {right, top}};
    }

    std::mutex _mutex;
    std::set<std::string, std::less<>> _sheets;
    std::map<std::string, SpriteData, std::less<>> _sprites;
    std::map<std::string, int> _images;
};

const SpriteData* Find(std::string_view name) {
    static Library library;
    return library.Find(name);
}

// Lets an empty sprite answer Name and Box; Data has no such fallback and needs a sprite that is
// set.
const SpriteData& OrBlank(const SpriteData* data) {
    static const SpriteData blank;
    return data ? *data : blank;
}

} // namespace

Sprite Sprite::Named(std::string_view name) {
    Sprite sprite;
    sprite._data = Find(name);
    if (!sprite)
        throw DataError(fmt::format("unknown sprite \"{}\"", name));
    return sprite;
}

// This may load the sheet, and a faulty index throws here rather than giving false.
bool Sprite::Exists(std::string_view name) {
    return Find(name) != nullptr;
}

const std::string& Sprite::Name() const {
    return OrBlank(_data).name;
}

const Rect& Sprite::Box() const {
    return OrBlank(_data).box;
}

void Read(const Source& source, Sprite& sprite) {
    const std::string& name = source.json.AsText();
    sprite = name.empty() ? Sprite() : Sprite::Named(name);
}

} // namespace vex
