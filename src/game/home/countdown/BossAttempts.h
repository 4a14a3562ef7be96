#pragma once

#include <string>

/// The wait for a boss attempt after the last one was used. Its start and length are in the store.
namespace vex::BossAttempts {

/// Stores a wait that starts now, unless one is running.
void StartRefill();
/// Seconds left; the whole length when no wait is stored.
double RefillRemaining();
/// Forgets the wait and gives one attempt back.
void FinishRefill();

/// The attempts left or the time to wait, for the menu's button and for the popup.
std::string ButtonText();
std::string PopupText();

} // namespace vex::BossAttempts
