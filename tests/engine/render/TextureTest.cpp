/*
 * Builds texture files in memory, level by level and band by band, and checks that Pixels and
 * Atlas read them back pixel for pixel. BandsOf makes the raw rows, TextureOf packs them behind a
 * table of sizes, and Fixture puts the result in place of an asset. Expected works out the same
 * pixels without a file, so the two have to use the same pattern and the same rounding. The last
 * two tests send a real sprite through the atlas, where bands asked for in one frame arrive with
 * the next.
 */
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteData.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <zstd.h>

namespace vex {
namespace {

constexpr std::uint32_t kTableMark = 0x184D2A56;

// Writes each number as four bytes, lowest first, whatever the byte order of the machine: 300
// becomes 2C 01 00 00.
std::string Numbers(std::initializer_list<std::uint32_t> numbers) {
    std::string bytes;
    for (std::uint32_t number : numbers)
        for (int i = 0; i < 4; ++i, number >>= 8)
            bytes += static_cast<char>(number & 0xFF);
    return bytes;
}

/// The rows of each band of a picture at every level, in the baked order: each pixel tells its
/// column, row and level.
std::vector<std::string> BandsOf(int columns, int rows) {
    // A picture of 5 by 150 gives seven bands: 0 to 2 for level 0, 3 and 4 for level 1 (75 rows),
    // 5 for level 2 (38 rows) and 6 for level 3 (19 rows). The tests below pick bands by these
    // indices.
    std::vector<std::string> bands;
    for (int level = 0; level < 4; ++level) {
        for (int top = 0; top < rows; top += Pixels::kBandRows) {
            std::string& band = bands.emplace_back();
            for (int y = top; y < std::min(rows, top + Pixels::kBandRows); ++y)
                for (int x = 0; x < columns; ++x)
                    band += {static_cast<char>(x), static_cast<char>(y), static_cast<char>(level),
                             '\xFF'};
        }
        // Rounds up, so an odd last column or row is kept: 75 rows become 38. Expected has to
        // halve in the same way.
        columns = (columns + 1) / 2;
        rows = (rows + 1) / 2;
    }
    return bands;
}

// Sizes the buffer for the worst case first, so that the frame fits, then cuts it to the length
// that was written.
std::string Packed(const std::string& rows) {
    std::string packed(ZSTD_compressBound(rows.size()), '\0');
    packed.resize(ZSTD_compress(packed.data(), packed.size(), rows.data(), rows.size(), 1));
    return packed;
}

/// A texture file as the bake writes it, or with its bands left unpacked.
std::string TextureOf(const std::vector<std::string>& bands, bool packed = true) {
    // The table holds the rows to a band, then the packed size of each band. With seven bands that
    // is eight numbers, or 32 bytes, after the mark and the table's own length, so the table
    // starts at byte 8.
    std::string table = Numbers({Pixels::kBandRows});
    std::string frames;
    for (const std::string& band : bands) {
        const std::string frame = packed ? Packed(band) : band;
        table += Numbers({static_cast<std::uint32_t>(frame.size())});
        frames += frame;
    }
    return Numbers({kTableMark, static_cast<std::uint32_t>(table.size())}) + table + frames;
}

Pixels Expected(int columns, int rows, int level, int top, int height) {
    for (int i = 0; i < level; ++i) {
        columns = (columns + 1) / 2;
        rows = (rows + 1) / 2;
    }
    // The last band is cut to the rows that are left: at level 1, 75 rows with `top` 64 leave 11.
    // `top` has to lie inside the level.
    Pixels pixels(columns, std::min(height, rows - top));
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < columns; ++x)
            pixels.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(top + y),
                               static_cast<std::uint8_t>(level), 255};
    return pixels;
}

class Textures : public EngineTest {
protected:
    /// The asset `name` that `content` stands for.
    std::string Fixture(const std::string& name, const std::string& content) const {
        // The file lies directly in the temporary folder, so the slashes of an asset's name can't
        // stay in it.
        std::string file = name;
        std::ranges::replace(file, '/', '-');
        Assets::Redirect(name, _folder.Write(file, content));
        return name;
    }

    TempFolder _folder;
};

TEST_F(Textures, ALevelReadsWholeOrABandAtATime) {
    // 150 rows make bands of 64, 64 and 22 at full size, 64 and 11 at half size.
    const std::string path = Fixture("picture.texture", TextureOf(BandsOf(5, 150)));
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(Pixels::Load(path, 5, 150, level).data, Expected(5, 150, level, 0, 150).data)
            << level;
    }
    // Pairs of level and band: a full band, the short last bands of 22 and 11 rows, and a level
    // that is one band of 19 rows.
    const std::pair<int, int> bands[] = {{0, 0}, {0, 2}, {1, 1}, {3, 0}};
    for (const auto& [level, band] : bands) {
        const Pixels read = Pixels::Load(path, 5, 150, level, band);
        const Pixels expected = Expected(5, 150, level, band * Pixels::kBandRows, 64);
        EXPECT_EQ(std::pair(read.width, read.height), std::pair(expected.width, expected.height));
        EXPECT_EQ(read.data, expected.data) << level << " " << band;
    }
}

TEST_F(Textures, AWholeLevelGetsItsBorderInPlaceAsACopyWouldHaveIt) {
    const std::string path = Fixture("picture.texture", TextureOf(BandsOf(5, 150)));
    for (int level = 0; level < 4; ++level) {
        Pixels read = Pixels::Load(path, 5, 150, level);
        const Pixels copy = read.Padded();
        // Noted before the move. The same address afterwards shows that the border was made inside
        // the loaded buffer, without a new one.
        const Rgba* const place = read.data.data();
        const Pixels padded = std::move(read).Padded();
        EXPECT_EQ(std::pair(padded.width, padded.height), std::pair(copy.width, copy.height));
        EXPECT_EQ(padded.data, copy.data) << level;
        EXPECT_EQ(padded.data.data(), place) << level;
    }
    // Pixels with no room are copied.
    Pixels made(3, 2, {9, 9, 9, 9});
    // Marks the bottom right pixel. The border repeats the nearest edge pixel, so the padded
    // corner at (4, 3) has to show this one.
    made.At(2, 1) = {1, 2, 3, 4};
    const Pixels padded = std::move(made).Padded();
    EXPECT_EQ(std::pair(padded.width, padded.height), std::pair(5, 4));
    EXPECT_EQ(padded.At(4, 3), (Rgba{1, 2, 3, 4}));
    EXPECT_EQ(padded.At(0, 0), (Rgba{9, 9, 9, 9}));
}

TEST_F(Textures, AMalformedTextureIsADataErrorThatNamesIt) {
    const std::vector<std::string> bands = BandsOf(5, 150);
    const std::string whole = TextureOf(bands);
    std::vector<std::string> shorter = bands;
    // Takes one row of 5 pixels, 4 bytes each, so band 1 unpacks well but holds 63 rows instead of
    // 64.
    shorter[1].resize(shorter[1].size() - 5 * 4);
    std::vector<std::string> fewer = bands;
    // Drops the only band of level 3, which is why that case reads level 3.
    fewer.pop_back();
    // As textures were baked before they had bands: one frame for each level.
    std::string unbanded;
    // `first` is the index of the level's first band: 0, 3, 5, then 6.
    for (int level = 0, first = 0; level < 4; ++level) {
        std::string rows;
        const int count = Pixels::Bands(Expected(5, 150, level, 0, 150).height);
        for (int band = first; band < first + count; ++band)
            rows += bands[band];
        unbanded += Packed(rows);
        first += count;
    }
    std::string otherRows = whole;
    // Byte 8 is the lowest byte of the rows to a band, so the file now claims 32 where the reader
    // counts on 64.
    otherRows[8] = 32;
    std::string hugeTable = whole;
    // Bytes 4 to 7 are the table's length, which now claims almost 4 GiB in a far shorter file.
    hugeTable.replace(4, 4, Numbers({0xFFFFFFF0}));

    // Each with the read that finds the fault: a level, or one band of it.
    const std::tuple<const char*, std::string, int, std::optional<int>> cases[] = {
        {"unbanded", unbanded, 0, {}},
        {"other rows to a band", otherRows, 3, {}},
        {"huge table", hugeTable, 0, 1},
        {"cut short", whole.substr(0, whole.size() - 10), 3, {}},
        {"a band short of rows", TextureOf(shorter), 0, 1},
        {"a band missing", TextureOf(fewer), 3, 0},
        {"bands unpacked", TextureOf(bands, false), 1, 0},
        {"nothing", "", 0, {}},
        {"no such band", whole, 0, 3},
    };
    for (const auto& [name, content, level, band] : cases) {
        const std::string path = Fixture(std::string(name) + ".texture", content);
        // The message has to contain the path, and each case has a file of its own name, so an
        // error about another file would not pass.
        EXPECT_THAT([&] { Pixels::Load(path, 5, 150, level, band); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(path)))
            << name;
    }
}

TEST_F(Textures, ALargePictureIsReadAndUploadedInBandsOfItsPage) {
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    Atlas atlas;
    for (const float scale : {1.0f, 0.4f})
        atlas.Find(Sprite::Named(camp.name), scale, 1);
    // Its bands come with the next frame.
    atlas.TakeUploads();
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    for (int level = 0; level < 2; ++level) {
        const Pixels whole = Pixels::Load(camp.texture, camp.width, camp.height, level);
        // Has the allocator of Pixels' own data, as vectors with different allocators can't be
        // compared.
        std::vector<Rgba, Unfilled<Rgba>> stacked;
        int page = -1;
        for (const Atlas::Upload& upload : uploads) {
            // The two levels differ in width, so the width tells which level a band belongs to.
            if (upload.pixels.width != whole.width)
                continue;
            page = page < 0 ? upload.page : page;
            EXPECT_EQ(upload.page, page);
            // The rows stacked so far give the next `y`, so a band that is missing, doubled or out
            // of order fails here.
            EXPECT_EQ(std::pair(upload.x, upload.y),
                      std::pair(0, static_cast<int>(stacked.size()) / whole.width));
            stacked.insert(stacked.end(), upload.pixels.data.begin(), upload.pixels.data.end());
        }
        // Makes sure that the picture takes at least three bands, or the test would prove little.
        EXPECT_GT(whole.height, 2 * Pixels::kBandRows);
        EXPECT_EQ(stacked, whole.data) << level;
    }
    // Counts both levels together, so an upload that the loop skipped for its width can't go
    // unnoticed.
    EXPECT_EQ(uploads.size(), Pixels::Bands(camp.height) + Pixels::Bands((camp.height + 1) / 2));
}

TEST_F(Textures, ALargePictureWithABrokenBandIsLoggedOnceAndShowsNothing) {
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    std::vector<std::string> bands = BandsOf(camp.width, camp.height);
    bands[3].resize(bands[3].size() / 2);
    const std::string original = Assets::PathOf(camp.texture);
    Fixture(camp.texture, TextureOf(bands));
    Atlas atlas;
    atlas.Find(Sprite::Named(camp.name), 1, 1);
    atlas.TakeUploads();
    // Asks for the same picture again after the broken read, which must not log a second error.
    const int page = atlas.Find(Sprite::Named(camp.name), 1, 1).page;
    const std::vector<Atlas::Upload> uploads = atlas.TakeUploads();
    // Put back before the checks, because a failed ASSERT leaves the test at once and later tests
    // would read the broken file.
    Assets::Redirect(camp.texture, original);

    const std::vector<std::string> errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr(camp.name));
    int rows = 0;
    for (const Atlas::Upload& upload : uploads) {
        EXPECT_EQ(upload.page, page);
        EXPECT_EQ(upload.pixels.width, camp.width);
        EXPECT_TRUE(
            std::ranges::all_of(upload.pixels.data, [](Rgba pixel) { return pixel[3] == 0; }));
        // The transparent rows add up to the full height, so the intact bands are blank as well
        // and no part of the picture shows.
        rows += upload.pixels.height;
    }
    EXPECT_EQ(rows, camp.height);
}

} // namespace
} // namespace vex
