/*
 * Translates SDL events into calls to Input, with pointer positions turned from window points into
 * pixels by the window; only the left mouse button counts.
 */
#include "engine/platform/InputFeed.h"

#include "engine/core/Text.h"
#include "engine/platform/Window.h"
#include "engine/ui/Input.h"

#include <SDL_events.h>

namespace vex {
namespace {

// The keypad's Enter takes the name of Return, so handlers need to know just one; names are in
// lower case.
std::string KeyName(SDL_Keycode key) {
    return ToLower(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key));
}

} // namespace

void FeedInput(const SDL_Event& event, const Window& window) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Press(window.ToPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Release(window.ToPixels(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        Input::Move(window.ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        Input::Wheel(window.ToPixels(event.wheel.mouseX, event.wheel.mouseY),
                     {event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the key-down event while a key is held, and each repeat is passed on as
        // another press.
        Input::Key(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        Input::Text(event.text.text);
        break;
    }
}

} // namespace vex
