#pragma once

union SDL_Event;

namespace vex {

class Window;

/// Passes a pointer, key or text event on to `Input`; any other is ignored. SDL reports the first
/// finger on a touch screen as the mouse, which makes it the game's one pointer.
void FeedInput(const SDL_Event& event, const Window& window);

} // namespace vex
