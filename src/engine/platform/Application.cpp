/*
 * Keeps a few requests of the game in one state: Quit raises a flag that IsQuitting reports, and
 * OpenUrl notes an address and starts the browser only after AllowBrowser.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace vex::Application {
namespace {

struct State {
    bool quitting = false;
    bool browserAllowed = false;
    std::string lastUrl;
} state;

} // namespace

void Quit() {
    state.quitting = true;
}

bool IsQuitting() {
    return state.quitting;
}

void OpenUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("not a web address: {}", url);
        return;
    }
    // Noted before the browser is tried, so a failed start still counts; a refused address leaves
    // the earlier one.
    state.lastUrl = url;
    if (state.browserAllowed && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

const std::string& LastOpenedUrl() {
    return state.lastUrl;
}

void AllowBrowser() {
    state.browserAllowed = true;
}

void Reset() {
    state = {};
}

} // namespace vex::Application
