#include "engine/render/Pixels.h"

#include "engine/core/Assets.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace vex {

Pixels::Pixels(int columns, int rows, Rgba fill)
    : width(columns), height(rows), data(static_cast<std::size_t>(columns) * rows, fill) {}

Pixels Pixels::Load(const std::string& path) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    Surface surface(IMG_Load(Assets::PathOf(path).c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        throw DataError(fmt::format("{}: {}", path, SDL_GetError()));
    Pixels pixels(surface->w, surface->h);
    for (int y = 0; y < pixels.height; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        auto* to = pixels.At(0, y).data();
        for (int i = 0; i < pixels.width * 4; ++i)
            to[i] = i % 4 == 3 ? from[i] : (from[i] * from[i | 3] + 127) / 255;
    }
    return pixels;
}

const Rgba& Pixels::Clamped(int x, int y) const {
    return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1));
}

Pixels Pixels::Halved() const {
    Pixels half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Rgba* upper = &At(0, 2 * y);
        const Rgba* lower = &Clamped(0, 2 * y + 1);
        Rgba* row = &half.At(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            for (int c = 0; c < 4; ++c)
                row[x][c] =
                    (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4;
        }
    }
    return half;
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
