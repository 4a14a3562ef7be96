/*
 * Ages the trail's joints each late update, drops the faded ones and adds the node's position if
 * it has moved.
 */
#include "engine/animation/Trail.h"

#include "engine/core/Time.h"

namespace vex {

VEX_COMPONENT(Trail);

void Trail::Describe(Fields& fields) {
    Ribbon::Describe(fields);
    fields("seconds", seconds);
    fields("emitting", emitting);
    fields("unscaled", unscaled);
}

void Trail::OnLateUpdate() {
    const float step = unscaled ? Time::RealDelta() : Time::Delta();
    // With `seconds` at 0.25, a step of 0.05 takes 0.2 off each joint.
    for (Joint& joint : _joints)
        joint.strength -= seconds > 0 ? step / seconds : 1;
    std::erase_if(_joints, [](const Joint& joint) { return joint.strength <= 0; });
    if (emitting && (_joints.empty() || _joints.back().position != Position()))
        _joints.push_back({Position()});
}

} // namespace vex
