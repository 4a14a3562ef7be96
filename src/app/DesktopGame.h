#pragma once

#include "app/GameRun.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <optional>

union SDL_Event;
struct SDL_WindowEvent;

namespace vex {

/// The game in its window, at the pace of `FrameTime`, asleep while minimised.
class DesktopGame {
public:
    explicit DesktopGame(const std::string& scene);
    ~DesktopGame();

    /// Returns when the window is closed or the game quits.
    void Run();

private:
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FitScreen();

    Window _window;
    Renderer _renderer;
    std::optional<GameRun> _run;
};

} // namespace vex
