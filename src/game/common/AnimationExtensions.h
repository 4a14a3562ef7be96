#pragma once

#include "engine/animation/Tween.h"

/// Ready-made motions for nodes of the UI.
namespace vex::AnimationExtensions {

/// Swells to `endValue` and back, each way in `duration` seconds; once, or until it is killed.
Tween AnimationScaleObject(Node& target, Vec2 endValue, bool loop, float duration);
/// Show the node and grow its child "panel"; shrink the panel and then hide the node. Without
/// such a child they do nothing.
void AnimationOpenPopup(Node& popup, float time);
void AnimationClosePopup(Node& popup, float time);

} // namespace vex::AnimationExtensions
