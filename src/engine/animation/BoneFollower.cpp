/*
 * Places its node on a bone of a rig in each late update.
 */
#include "engine/animation/BoneFollower.h"

namespace vex {

VEX_COMPONENT(BoneFollower);

void BoneFollower::Describe(Fields& fields) {
    fields("rig", rig);
    fields("bone", bone);
    fields("turns", turns);
}

void BoneFollower::OnLateUpdate() {
    if (!rig || !rig->Data())
        return;
    const Affine place = rig->BoneToWorld(bone);
    Self().SetPosition(place.origin);
    // A bone whose y axis points straight up, at 90 degrees, gives a rotation of 0.
    if (turns)
        Self().SetWorldRotation(AngleOf(place.y) - 90);
}

} // namespace vex
