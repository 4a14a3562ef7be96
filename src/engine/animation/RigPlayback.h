#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/RigModel.h"
#include "engine/core/Event.h"

namespace vex {

/// The state behind a `TrackEntry`.
struct RigPlayback {
    /// Lays the animation over `pose`, blended with what it is fading from.
    void Apply(const RigModel& model, RigPose& pose) const;
    /// Moves the cross-fade on. What is fading out keeps moving, but in silence.
    void AdvanceMix(float seconds);

    const RigAnimation* animation = nullptr;
    int track = 0;
    Playhead head;
    float speed = 1;
    float mixDuration = 0;
    /// Seconds of the rig's time since it began.
    float age = 0;
    std::shared_ptr<RigPlayback> fadingOut;
    std::shared_ptr<RigPlayback> queued;
    Callback onComplete;
    std::function<void(const std::string&)> onEvent;
};

} // namespace vex
