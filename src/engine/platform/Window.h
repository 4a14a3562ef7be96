#pragma once

#include "engine/core/Geometry.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace vex {

/// The one window and its SDL renderer. Throws, with a line for the player, when it cannot open.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    Window(Kind kind, const char* title, int width, int height);

    SDL_Renderer* Target() const { return _renderer.get(); }
    void Present();
    /// The drawing area, which on a dense display has more pixels than the window has points.
    Vec2 PixelSize() const;
    Vec2 ToPixels(int x, int y) const;
    float Dpi() const;
    /// How often a second its display shows a new picture; 0 when that is unknown.
    int RefreshRate() const;
    void SetIcon(const std::string& pngPath);
    void ToggleFullScreen();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> _renderer;
};

} // namespace vex
