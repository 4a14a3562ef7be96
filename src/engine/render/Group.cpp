/*
 * Multiplies a group's alpha and intensity into the draw scope: 0.5 within 0.5 gives 0.25.
 * `CopyLook` leaves out the two input settings.
 */
#include "engine/render/Group.h"

namespace vex {

VEX_COMPONENT(Group);

void Group::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("intensity", intensity);
    fields("interactable", interactable);
    fields("blocks", blocksPointer);
}

void Group::CopyLook(Node& target) const {
    Group& copy = target.Add<Group>();
    copy.alpha = alpha;
    copy.intensity = intensity;
}

void Group::Influence(DrawScope& scope) const {
    scope.alpha *= alpha;
    scope.intensity *= intensity;
}

} // namespace vex
