/*
 * Lays an animation's channels over a pose and cross-fades from the playback before it. That one
 * may itself still be fading from another, so both methods recurse along the `fadingOut` chain.
 */
#include "engine/animation/RigPlayback.h"

#include <cmath>

namespace vex {
namespace {

/// Takes `pose` back towards `old` by `share`. Bones turn the short way; attachments do not blend.
void Blend(const RigModel& model, RigPose& pose, const RigPose& old, float share) {
    for (int i = 0; i < model.SlotStart(0); ++i) {
        float gap = old[i] - pose[i];
        // From -170 towards 170 the gap of 340 becomes -20, so half a share gives -180 and not 0.
        if (i % BoneValueCount == BoneAngle && std::abs(gap) > 180)
            gap = std::remainder(gap, 360.0f);
        pose[i] += gap * share;
    }
    for (int i = model.SlotStart(0) + SlotAlpha; i < Count(pose); i += SlotValueCount)
        pose[i] += (old[i] - pose[i]) * share;
}

} // namespace

void RigPlayback::Apply(const RigModel& model, RigPose& pose) const {
    RigPose old;
    // Copied before the channels are laid, so both sides start from the same pose. A zero
    // `mixDuration` skips the blend and its division.
    if (fadingOut && age < mixDuration) {
        old = pose;
        fadingOut->Apply(model, old);
    }
    for (const RigAnimation::Channel& channel : animation->channels)
        pose[channel.index] = Sample(channel.keys, head.time);
    if (!old.empty())
        Blend(model, pose, old, 1 - age / mixDuration);
}

void RigPlayback::AdvanceMix(float seconds) {
    age += seconds;
    if (!fadingOut)
        return;
    if (age >= mixDuration) {
        // Lets go of the whole chain of older playbacks behind it.
        fadingOut = nullptr;
        return;
    }
    Playhead& old = fadingOut->head;
    old.time += seconds * fadingOut->speed;
    if (old.loop && fadingOut->animation->duration > 0)
        old.time = std::fmod(old.time, fadingOut->animation->duration);
    fadingOut->AdvanceMix(seconds);
}

} // namespace vex
