#include "engine/render/Pixels.h"

#include "engine/core/Assets.h"

#include <zstd.h>

#include <algorithm>

namespace vex {

Pixels::Pixels(int columns, int rows, Rgba fill)
    : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, fill) {}

Pixels Pixels::Load(const std::string& path, int columns, int rows, int level) {
    const auto checked = [&](std::size_t bytes) {
        if (ZSTD_isError(bytes))
            throw DataError(ZSTD_getErrorName(bytes)).Within(path);
        return bytes;
    };
    const auto firstFrame = [&](std::string_view frames) {
        return frames.substr(0,
                             checked(ZSTD_findFrameCompressedSize(frames.data(), frames.size())));
    };
    const std::string file = Assets::LoadText(path);
    std::string_view frames = file;
    for (int i = 0; i < level; ++i) {
        frames.remove_prefix(firstFrame(frames).size());
        columns = (columns + 1) / 2;
        rows = (rows + 1) / 2;
    }
    const std::string_view frame = firstFrame(frames);
    Pixels pixels(columns, rows);
    const std::size_t bytes = pixels.data.size() * sizeof(Rgba);
    if (checked(ZSTD_decompress(pixels.data.data(), bytes, frame.data(), frame.size())) != bytes)
        throw DataError("is not of the size that its sheet gives").Within(path);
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
    return {{left + 1.0f, top + 1.0f}, {static_cast<float>(right), static_cast<float>(bottom)}};
}

Pixels Pixels::Padded() const {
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
        const float grey = 0.299f * pixel[0] + 0.587f * pixel[1] + 0.114f * pixel[2];
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<std::uint8_t>(grey + (pixel[c] - grey) * intensity);
    }
}

Rgba Straight(Rgba color) {
    for (int c = 0; c < 3; ++c)
        color[c] = color[3] == 0 ? 255 : std::min(255, color[c] * 255 / color[3]);
    return color;
}

} // namespace vex
