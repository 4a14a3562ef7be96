#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Runs routines for code that has no component of its own. They end with the scene.
class RoutineHost : public Component {
public:
    static RoutineHandle NewRoutine(Routine routine);
};

} // namespace vex
