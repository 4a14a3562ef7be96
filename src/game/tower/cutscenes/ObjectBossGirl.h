#pragma once

#include "engine/animation/RigData.h"
#include "engine/scene/Component.h"

namespace vex {

class Rig;

/// The boss girl's figure.
class ObjectBossGirl : public Component {
public:
    void Describe(Fields& fields) override;

    void InitUi(int skin);
    /// On the ground, at that x of the board.
    void StandAt(float x);
    Rig& Figure() const { return *_skeleton; }

    /// Plays it once, goes back to idling, and returns its length.
    float Perform(const std::string& animation);
    /// From now on she shows the marks of the fight, if her skin has any.
    void ShowWear();

private:
    Handle<Rig> _skeleton;
    RigData _skeletonDataTornShirt;
    /// What the names of her animations end in.
    std::string _suffix;
};

} // namespace vex
