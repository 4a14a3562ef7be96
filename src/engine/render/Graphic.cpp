/*
 * Lists the fields that graphics share and copies colour and effects to a lookalike, which keeps
 * its own `blocksPointer`.
 */
#include "engine/render/Graphic.h"

namespace vex {

void Graphic::Describe(Fields& fields) {
    fields("color", _color);
    fields("blocks", blocksPointer);
    fields("additive", additive);
    fields("intensity", intensity);
    fields("cutout", cutout);
}

void Graphic::CopyEffects(Graphic& copy) const {
    copy._color = _color;
    copy.additive = additive;
    copy.intensity = intensity;
    copy.cutout = cutout;
}

} // namespace vex
