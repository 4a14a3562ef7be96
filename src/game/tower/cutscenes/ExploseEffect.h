#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Rig;

/// One of the witch's meteors.
class ExploseEffect : public Component {
public:
    void Describe(Fields& fields) override;

    void AimAlong(Vec2 direction);
    /// Bursts where it is, and is gone.
    void Explose(bool playSound);

private:
    Handle<Rig> _skeletonExplose;
    Handle<Node> _glow;
};

} // namespace vex
