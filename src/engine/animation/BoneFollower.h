#pragma once

#include "engine/animation/Rig.h"

namespace vex {

/// Keeps its node on a bone of a rig, after the rig has moved in each frame.
class BoneFollower : public Component {
public:
    Handle<Rig> rig;
    std::string bone;
    /// Whether the node also turns with the bone.
    bool turns = true;

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
};

} // namespace vex
