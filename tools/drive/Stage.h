#pragma once

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace vex {

/// The unseen window that the driver draws in.
struct Stage {
    /// Opened by the first picture and never closed: the graphics library does not unload cleanly.
    static Stage& Get() {
        static Stage& stage = *new Stage;
        return stage;
    }

    int width = static_cast<int>(Screen::Size().x);
    int height = static_cast<int>(Screen::Size().y);
    Window window{Window::Kind::Offscreen, "", width, height};
    Renderer renderer{window.Target()};
};

} // namespace vex
