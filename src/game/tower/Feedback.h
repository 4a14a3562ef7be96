#pragma once

namespace vex {
class Node;
}

/// What the player hears, feels and sees of a blow or a gain on the tower's board.
namespace vex::Feedback {

/// One of the four cries of the wounded.
void PlayCry();
/// A short buzz, unless the player has switched it off.
void Vibrate(int milliseconds = 20);
/// Shows an effect from its start, even if it is showing.
void Restart(Node& effect);

} // namespace vex::Feedback
