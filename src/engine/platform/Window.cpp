#include "engine/platform/Window.h"

#include "engine/core/Log.h"
#include "engine/platform/Heap.h"
#include "engine/platform/Slices.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace vex {
namespace {

constexpr int kMinWidth = 640;
constexpr int kMinHeight = 360;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Shrinks a size, keeping its shape, until it fits the desktop.
void FitOnDesktop(int& width, int& height) {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0)
        return;
    const double scale = std::min({1.0, 1.0 * room.w / width, 1.0 * room.h / height});
    width = static_cast<int>(width * scale);
    height = static_cast<int>(height * scale);
}

} // namespace

Window::Video::Video(Kind kind) {
    // Left to itself, SDL would settle for a window that nobody can see.
    const char* drivers = std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no display");
    // The world is drawn in order and needs no depth buffer; without one, a driver may skip what
    // an opaque picture covers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // A battle runs by itself, with no input to keep the screen awake.
    SDL_DisableScreenSaver();
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, const char* title, int width, int height)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _renderer(nullptr, SDL_DestroyRenderer) {
    ShareOneHeap();
    // Before the renderer starts the rasteriser's threads, which take it over.
    AskForShortSlices();
    const bool shown = kind == Kind::Desktop;
    if (shown)
        FitOnDesktop(width, height);
    const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                   height, flags));
    if (!_window)
        Fail("cannot open a window");
    _renderer.reset(SDL_CreateRenderer(_window.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!_renderer)
        Fail("cannot draw in the window");
    if (shown)
        SDL_SetWindowMinimumSize(_window.get(), kMinWidth, kMinHeight);
}

void Window::Present() {
    SDL_RenderPresent(Target());
}

Vec2 Window::PixelSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(Target(), &width, &height);
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window.get(), &width, &height);
    return Vec2(x, y) * PixelSize() / Vec2(std::max(width, 1), std::max(height, 1));
}

float Window::Dpi() const {
    constexpr float usual = 96;
    return usual * ToPixels(1, 1).x;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate;
}

void Window::SetIcon(const std::string& pngPath) {
    if (SDL_Surface* icon = IMG_Load(pngPath.c_str())) {
        SDL_SetWindowIcon(_window.get(), icon);
        SDL_FreeSurface(icon);
    } else {
        Log::Error("{}: {}", pngPath, IMG_GetError());
    }
}

void Window::ToggleFullScreen() {
    const bool full = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_window.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace vex
