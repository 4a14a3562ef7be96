/*
 * Runs the game in a desktop window. The constructor opens the window while a thread opens the
 * sound device, then starts the GameRun; Run loops over events, engine steps and drawing until the
 * application quits. Window events move the run to the background and back, and while it is there
 * the loop sleeps until the next event.
 */
#include "app/DesktopGame.h"

#include "app/FramePace.h"
#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputFeed.h"
#include "engine/render/Screen.h"

#include <SDL_events.h>

#include <chrono>
#include <random>
#include <thread>

namespace vex {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::string IconPath() {
    const Json sheet = Assets::LoadJson("sprites/ui/app.json");
    return Assets::PathOf("images/" + sheet.At("icon").At("image").AsText());
}

} // namespace

// The thread starts here and writes _opened, so _opened must stay declared before _opening to be
// initialised first.
DesktopGame::SoundOpening::SoundOpening() : _opening([this] { _opened = Audio::OpenDevice(); }) {}

DesktopGame::SoundOpening::~SoundOpening() {
    // Still joinable when Wait was not reached, as when the window throws; destroying a joinable
    // std::thread would end the program.
    if (_opening.joinable())
        _opening.join();
    Audio::CloseDevice();
}

void DesktopGame::SoundOpening::Wait() {
    if (!_opening.joinable())
        return;
    _opening.join();
    // Not before, so that a game without a window says only why.
    if (!_opened)
        Log::Info("no sound device: the game runs silent");
}

DesktopGame::DesktopGame(const std::string& scene)
    : _window(Window::Kind::Desktop, "Vexmarch", kWidth, kHeight), _renderer(_window.Target()) {
    // Before the run is made, so that the first scene is built at the window's real size.
    FitScreen();
    Application::AllowBrowser();
    // The title's music starts as its scene is made.
    _sound.Wait();
    _run.emplace(scene, std::random_device()());
}

// Members go in reverse order: the run saves and resets the engine first, then the renderer, the
// window and the sound.
DesktopGame::~DesktopGame() = default;

void DesktopGame::Run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!Application::IsQuitting()) {
        SDL_Event event;
        // Each event leads back to the top through `continue`, so a frame is made only once the
        // queue is empty.
        if (_run->IsInBackground() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            HandleEvent(event);
            continue;
        }
        const Clock::time_point now = Clock::now();
        FitScreen();
        // `last` moves only when a frame is made, so the first step after a time in the background
        // is given all of that time.
        Engine::Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        Log::Guarded([this] { _renderer.DrawFrame(); });
        _window.Present();
        if (Time::Frame() == 1) {
            Log::Info("the first frame is on the screen");
            // Not before, as the first frame does not need it.
            _window.SetIcon(IconPath());
        }

        // Where the display paces the frames this never sleeps; lost time is not made up for.
        const std::chrono::nanoseconds frame = FrameTime(_window.RefreshRate());
        // With frames of 16.7 ms, one that ends 5 ms late keeps its place in the schedule, while
        // one 100 ms late moves `due` to 8.3 ms ago, so at most half a frame is caught up.
        due = std::max(due + frame, Clock::now() - frame / 2);
        std::this_thread::sleep_until(due);
    }
}

void DesktopGame::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window);
    else if (event.type == SDL_RENDER_DEVICE_RESET)
        _renderer.DropTextures();
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        _window.ToggleFullScreen();
    else if (!_run->IsInBackground())
        FeedInput(event, _window);
}

// Several of these can follow one another, as SetBackground returns at once when nothing changes.
void DesktopGame::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        _run->SetBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _run->SetBackground(false);
        break;
    }
}

void DesktopGame::FitScreen() {
    if (_window.PixelSize() != Screen::Size())
        Screen::SetSize(_window.PixelSize());
    Screen::SetDpi(_window.Dpi());
}

} // namespace vex
