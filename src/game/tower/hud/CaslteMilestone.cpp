/*
 * Builds a row of dots from a template and lights them from first to last. The lit count doubles
 * as the index of the next dot.
 */
#include "game/tower/hud/CaslteMilestone.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/render/Image.h"

namespace vex {

VEX_COMPONENT(CaslteMilestone);

void CaslteMilestone::Describe(Fields& fields) {
    fields("objectMilestone", _objectMilestone);
    fields("imgOn", _imgOn);
}

void CaslteMilestone::Init(int nCastles) {
    // The list holds handles to these children, so both are emptied together and Init can be
    // repeated.
    Self().DestroyChildren();
    _milestones.clear();
    _value = 0;
    while (Count(_milestones) < nCastles)
        _milestones.emplace_back(&_objectMilestone.Instantiate(Self()));
}

void CaslteMilestone::NextMilestone() {
    // Further calls change nothing, which keeps the index inside the list.
    if (_value == Count(_milestones))
        return;
    Node& dot = *_milestones[_value++];
    dot.Require<Image>().sprite = _imgOn;
    dot.Require<ClipPlayer>().Play("light");
}

} // namespace vex
