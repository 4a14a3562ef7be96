#pragma once

#include "engine/animation/Keyframes.h"
#include "engine/scene/Action.h"

namespace vex {

/// Keyframes bound to the nodes that they change. As a field it is the name of a file of
/// `clips/`, or the clip written in place. See docs/animation.md.
struct AnimationClip {
    void Show(float time) const;

    float duration = 0;
    bool loop = false;
    /// Each shows one property of one node at a time.
    std::vector<std::function<void(float)>> channels;
    Keyframes<Action> events;
};

void Read(const Source& source, AnimationClip& clip);

} // namespace vex
