#pragma once

#include <string>

/// What the game may ask of the program that runs it.
namespace vex::Application {

/// Ends the run after this frame, as closing the window does.
void Quit();
bool IsQuitting();

/// Shows an http or https address in the player's browser, without a shell; any other address is
/// refused with a warning. Where there is no window it only keeps a note of it.
void OpenUrl(const std::string& url);
/// The last address that `OpenUrl` took.
const std::string& LastOpenedUrl();
/// Lets `OpenUrl` start the browser.
void AllowBrowser();

/// Back to the state at the start.
void Reset();

} // namespace vex::Application
