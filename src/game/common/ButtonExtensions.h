#pragma once

#include "engine/render/Sprite.h"

/// Changes the face and the state of a node that has an `Image` and a `Button`.
namespace vex::ButtonExtensions {

void DisableButton(Node& button, Sprite spriteDisable);
void EnableButton(Node& button, Sprite spriteEnable);
/// Back to full size and no tint. A running tween goes on.
void EliminateAnim(Node& button);

} // namespace vex::ButtonExtensions
