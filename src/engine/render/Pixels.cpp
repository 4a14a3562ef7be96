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
