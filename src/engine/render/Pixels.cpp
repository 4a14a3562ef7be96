/*
 * Loads baked textures, finds where pixels are opaque, and pads or recolours them. `Pixels::Load`
 * opens a `TextureFile`, whose constructor turns the leading table into band offsets, then unpacks
 * one band or a whole level. The opaque searches count their edges from the upper left of the
 * pixels they are given, so a border added first would shift them. A level read whole keeps spare
 * room for `Padded` to work in place.
 */
#include "engine/render/Pixels.h"

#include "engine/core/Assets.h"

#include <zstd.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace vex {

Pixels::Pixels(int columns, int rows, Rgba fill)
    : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, fill) {}

namespace {

/// A skippable frame, which opens a texture with its table of bands.
constexpr std::uint32_t kTableMark = 0x184D2A56;

// Little-endian whatever the machine; `index` counts whole numbers, not bytes. The cast keeps a
// byte above 127 from spreading its sign over the higher bits.
std::uint32_t Number(std::string_view bytes, std::size_t index) {
    std::uint32_t number = 0;
    for (int i = 3; i >= 0; --i)
        number = number << 8 | static_cast<std::uint8_t>(bytes[index * 4 + i]);
    return number;
}

/// A baked texture, read a part at a time.
class TextureFile {
public:
    explicit TextureFile(const std::string& path)
        : _path(path), _file(Assets::PathOf(path), std::ios::binary) {
        if (!_file)
            throw DataError("no such asset").Within(path);
        _file.seekg(0, std::ios::end);
        _size = static_cast<std::uint64_t>(_file.tellg());
        const std::string head = Read(0, 12);
        if (Number(head, 0) != kTableMark || Number(head, 2) != Pixels::kBandRows)
            throw Malformed("has no table of bands of this layout");
        const std::uint32_t tableBytes = Number(head, 1);
        // The count includes the number of rows already read in the head, so fewer than 4 would
        // wrap around in the subtraction below.
        if (tableBytes % 4 != 0 || tableBytes < 4)
            throw Malformed("has a malformed table of bands");
        const std::string table = Read(12, tableBytes - 4);
        // The 8 bytes of mark and count come before the bytes that are counted. With `tableBytes`
        // at 12 the table lists two bands, and the first starts at byte 20, where the table ends;
        // the second starts where the first ends.
        std::uint64_t start = 8 + tableBytes;
        for (std::size_t band = 0; band < table.size() / 4; ++band)
            start += _bands.emplace_back(start, Number(table, band)).second;
    }

    /// Where each band lies in the file, and its size: at every level in order.
    const std::vector<std::pair<std::uint64_t, std::uint32_t>>& Bands() const { return _bands; }

    std::string Read(std::uint64_t offset, std::size_t size) {
        // Tested before the string is made, so that a size from a damaged table asks for no more
        // memory than the file has bytes.
        if (offset + size > _size)
            throw Malformed("is cut short");
        std::string bytes(size, '\0');
        _file.seekg(static_cast<std::streamoff>(offset));
        if (!_file.read(bytes.data(), static_cast<std::streamsize>(size)))
            throw Malformed("is cut short");
        return bytes;
    }

    DataError Malformed(const std::string& what) const { return DataError(what).Within(_path); }

private:
    std::string _path;
    std::ifstream _file;
    std::uint64_t _size = 0;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> _bands;
};

} // namespace

Pixels Pixels::Load(const std::string& path, int columns, int rows, int level,
                    std::optional<int> band) {
    TextureFile file(path);
    std::size_t first = 0;
    // Finer levels come first, so their bands are skipped. A picture 130 rows high has 3 bands,
    // then 65 rows in 2, so level 2 starts at band 5 with 33 rows.
    for (int i = 0; i < level; ++i) {
        first += Bands(rows);
        columns = (columns + 1) / 2;
        rows = (rows + 1) / 2;
    }
    int top = 0;
    int bands = Bands(rows);
    if (band) {
        if (*band < 0 || *band >= bands)
            throw file.Malformed("has no such band");
        first += *band;
        top = *band * kBandRows;
        bands = 1;
    }
    if (bands == 0 || first + bands > file.Bands().size())
        throw file.Malformed("has fewer bands than its sheet gives");
    const auto [start, ignored] = file.Bands()[first];
    const auto [last, lastBytes] = file.Bands()[first + bands - 1];
    const std::string packed = file.Read(start, last + lastBytes - start);

    Pixels pixels;
    pixels.width = columns;
    pixels.height = std::min(rows - top, bands * kBandRows);
    // Room for the border of a picture that shares a page, which is read whole.
    if (!band)
        pixels.data.reserve(static_cast<std::size_t>(columns + 2) * (pixels.height + 2));
    // `Unfilled` leaves these without a value, so the loop below must write every row or throw.
    pixels.data.resize(static_cast<std::size_t>(columns) * pixels.height);
    auto* out = reinterpret_cast<char*>(pixels.data.data());
    const std::size_t rowBytes = sizeof(Rgba) * columns;
    for (int i = 0; i < bands; ++i) {
        const auto [offset, bytes] = file.Bands()[first + i];
        // Full bands hold 64 rows and the last one the rest: of 130 rows, band 2 holds 2. This is
        // also the most that zstd may write.
        const std::size_t wanted = rowBytes * std::min(kBandRows, rows - top - i * kBandRows);
        const std::size_t unpacked =
            ZSTD_decompress(out, wanted, packed.data() + (offset - start), bytes);
        if (ZSTD_isError(unpacked))
            throw file.Malformed(ZSTD_getErrorName(unpacked));
        if (unpacked != wanted)
            throw file.Malformed("is not of the size that its sheet gives");
        out += wanted;
    }
    return pixels;
}

const Rgba& Pixels::Clamped(int x, int y) const {
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

Rect Pixels::OpaqueCore() const {
    // Inclusive.
    const auto opaque = [this](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (At(x, y)[3] != 255)
                    return false;
        return true;
    };
    int left = width / 2;
    int right = left;
    int top = height / 2;
    int bottom = top;
    if (width == 0 || height == 0 || !opaque(left, top, right, bottom))
        return {};
    // Each side moves out by a pixel for as long as the row or column beyond it is opaque.
    for (bool grew = true; grew;) {
        const int before = right - left + bottom - top;
        if (left > 0 && opaque(left - 1, top, left - 1, bottom))
            --left;
        if (right + 1 < width && opaque(right + 1, top, right + 1, bottom))
            ++right;
        if (top > 0 && opaque(left, top - 1, right, top - 1))
            --top;
        if (bottom + 1 < height && opaque(left, bottom + 1, right, bottom + 1))
            ++bottom;
        grew = right - left + bottom - top > before;
    }
    // Filtering mixes the two pixels nearest to a point, so the outermost ones only lend.
    if (right - left < 2 || bottom - top < 2)
        return {};
    // `right` and `bottom` are inclusive, so as edges they already leave out the last pixel.
    // Opaque columns 2 to 5 give the edges 3 and 5, which hold pixels 3 and 4.
    return {{left + 1.0f, top + 1.0f}, {static_cast<float>(right), static_cast<float>(bottom)}};
}

Rect Pixels::OpaqueColumns() const {
    std::vector<bool> opaque(width, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (At(x, y)[3] != 255)
                opaque[x] = false;
    int left = width / 2;
    int right = left;
    if (width == 0 || height == 0 || !opaque[left])
        return {};
    while (left > 0 && opaque[left - 1])
        --left;
    while (right + 1 < width && opaque[right + 1])
        ++right;
    // Nothing is trimmed here, as the opaque columns may go on into the next band; `CoreOfBands`
    // trims the joined rectangle.
    return {{static_cast<float>(left), 0}, {right + 1.0f, static_cast<float>(height)}};
}

Rect Pixels::CoreOfBands(std::span<const Rect> columns) {
    if (columns.empty())
        return {};
    const auto middle = columns.begin() + std::ssize(columns) / 2;
    // An empty band has its edges at 0 and so fails against any middle band that has columns. An
    // empty middle band is turned away by its width further down.
    const auto holds = [&](const Rect& band) {
        return band.min.x <= middle->min.x && band.max.x >= middle->max.x;
    };
    auto first = middle;
    while (first != columns.begin() && holds(*(first - 1)))
        --first;
    auto last = middle + 1;
    while (last != columns.end() && holds(*last))
        ++last;
    float top = 0;
    for (auto band = columns.begin(); band != first; ++band)
        top += band->max.y;
    float bottom = top;
    for (auto band = first; band != last; ++band)
        bottom += band->max.y;
    // As in `OpaqueCore`, the outermost opaque pixels only lend to filtering.
    if (middle->Size().x < 3 || bottom - top < 3)
        return {};
    return {{middle->min.x + 1, top + 1}, {middle->max.x - 1, bottom - 1}};
}

Pixels Pixels::Padded() && {
    const std::size_t padded = static_cast<std::size_t>(width + 2) * (height + 2);
    // Growing beyond the capacity would move the whole buffer, so a copy is made instead.
    if (width == 0 || height == 0 || data.capacity() < padded)
        return std::as_const(*this).Padded();
    Pixels pixels = std::move(*this);
    const int inner = pixels.width;
    pixels.data.resize(padded);
    pixels.width += 2;
    pixels.height += 2;
    // From the last row up, each lies beyond where the rows above it still are.
    for (int y = pixels.height - 2; y >= 1; --y) {
        const Rgba* const from = &pixels.data[static_cast<std::size_t>(y - 1) * inner];
        // With `inner` at 10, row 3 moves from index 20 to 37, past every row still to be moved.
        std::memmove(&pixels.At(1, y), from, inner * sizeof(Rgba));
        pixels.At(0, y) = pixels.At(1, y);
        pixels.At(inner + 1, y) = pixels.At(inner, y);
    }
    // Comes after the sides are filled, so that the corners are copied along with the rows.
    std::copy_n(&pixels.At(0, 1), pixels.width, &pixels.At(0, 0));
    std::copy_n(&pixels.At(0, pixels.height - 2), pixels.width, &pixels.At(0, pixels.height - 1));
    return pixels;
}

Pixels Pixels::Padded() const& {
    Pixels padded(width + 2, height + 2);
    for (int y = 0; y < padded.height; ++y) {
        std::copy_n(&Clamped(0, y - 1), width, &padded.At(1, y));
        padded.At(0, y) = padded.At(1, y);
        padded.At(width + 1, y) = padded.At(width, y);
    }
    return padded;
}

void Pixels::Desaturate(float intensity) {
    for (Rgba& pixel : data) {
        // Opacity is left alone, and the grey never exceeds it because no premultiplied channel
        // does. At an intensity of 0.5, (200, 100, 0) has a grey of 118.5 and becomes (159, 109,
        // 59).
        const float grey = 0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2];
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<std::uint8_t>(grey + (pixel[c] - grey) * intensity);
    }
}

Rgba Straight(Rgba color) {
    // With no opacity there is nothing to divide by, and the colour becomes white. The limit of
    // 255 is for added light, whose colour may exceed its opacity. A channel of 64 at an opacity
    // of 128 gives 127.
    for (int c = 0; c < 3; ++c)
        color[c] = color[3] == 0 ? 255 : std::min(255, color[c] * 255 / color[3]);
    return color;
}

} // namespace vex
