#pragma once

#include "engine/ui/PointerEvent.h"

/// The one pointer and the keyboard. Pixels count from the window's top left. Keys go by their
/// names in lower case: "a", "f11", "space", "escape", "return", "backspace", "left".
namespace vex::Input {

// What the window and the driver feed in. It is delivered, in order, when the next frame begins.

void Press(Vec2 pixel);
void Move(Vec2 pixel);
void Release(Vec2 pixel);
/// Ends the press without a click or a drop.
void Cancel();
/// `notches.y` is positive away from the player.
void Wheel(Vec2 pixel, Vec2 notches);
/// A key that is held may go down again and again.
void Key(std::string name, bool down);
void Text(std::string text);

/// While input is off nothing is delivered, and a running press is cancelled.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Keeps input on, whatever the game sets, for a screen that stops the game until it is tapped.
/// Calls nest.
void BeginOverride();
void EndOverride();

// This frame's state, for those who poll.

bool PointerWentDown();
bool PointerIsHeld();
bool PointerWentUp();
Vec2 PointerPixel();
Vec2 PointerWorldPosition();
bool KeyWentDown(std::string_view name);
bool KeyIsHeld(std::string_view name);

/// The node that took the last press, unless another was selected since. It gets the keyboard.
Node* Selected();
void Select(Node* node);

/// The topmost pointer target at `pixel`, or null.
Node* HitTest(Vec2 pixel);

/// The frame's first step.
void Dispatch();
void Reset();

} // namespace vex::Input
