#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Close-ups: it scales and moves its node, which holds the board.
class ZoomCamera : public Component {
public:
    /// Closes in on the target, which comes as near to the screen's middle as the ground allows.
    void ZoomInToObject(Node& target, float scale, float duration);
    /// Back to the view from before.
    void ZoomOut(float duration);

private:
    void ZoomTo(float scale, float duration, std::function<Vec2()> place);

    Vec2 _rest{};
};

} // namespace vex
