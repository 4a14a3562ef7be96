/*
 * Starts each routine on one shared component under the current scene, which is added whenever
 * `host` is empty.
 */
#include "game/common/RoutineHost.h"

#include "engine/core/RunValue.h"
#include "engine/scene/World.h"

namespace vex {

RoutineHandle RoutineHost::NewRoutine(Routine routine) {
    static Handle<RoutineHost>& host = RunValue();
    if (!host)
        host = &World::Scene().AddChild("routine-host").Add<RoutineHost>();
    return host->StartRoutine(std::move(routine));
}

} // namespace vex
