#pragma once

#include "app/GameRun.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <thread>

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

    /// Opens the sound device on a thread of its own while the window opens, and closes it after
    /// everything else has gone.
    class SoundOpening {
    public:
        SoundOpening();
        ~SoundOpening();
        SoundOpening(const SoundOpening&) = delete;
        SoundOpening& operator=(const SoundOpening&) = delete;

        /// Returns once the device is open, or known to be missing, which it logs.
        void Wait();

    private:
        bool _opened = false;
        std::thread _opening;
    };

    SoundOpening _sound;
    Window _window;
    Renderer _renderer;
    std::optional<GameRun> _run;
};

} // namespace vex
