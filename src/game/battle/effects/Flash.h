#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// An effect that a fighter keeps hidden and shows again and again, which is cheaper than making
/// a new one each time. Its node has a `Rig` with the animation "play".
class Flash : public Component {
public:
    /// Shows it from the start, and hides it at the end.
    void Play();
};

} // namespace vex
