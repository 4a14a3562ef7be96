/*
 * Takes the number and kind of an occupant from its slot's config, and orders, fades or hides the
 * plate that carries the number.
 */
#include "game/tower/occupants/Target.h"

#include "engine/animation/Tween.h"
#include "engine/render/Group.h"
#include "engine/render/Label.h"

namespace vex {

void Target::Describe(Fields& fields) {
    fields("plate", _plate);
    fields("textPoint", _textPoint);
}

void Target::Init(const SlotConfig& config, Color, int textPointLayer) {
    _point = config.point;
    type = config.Kind();
    if (_plate)
        _plate->order = textPointLayer;
}

void Target::Fade(float endValue, float duration) {
    if (_plate)
        Tween::Fade(_plate->Require<Group>(), endValue, duration);
}

// Needs a plate, unlike Init and Fade, which pass over an occupant that has none.
void Target::ShowPoint(bool show) {
    _plate->SetActive(show);
}

} // namespace vex
