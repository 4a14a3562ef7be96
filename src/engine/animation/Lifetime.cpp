/*
 * Hands `Tween` a delay on creation, whose callback destroys the node that owns it.
 */
#include "engine/animation/Lifetime.h"

#include "engine/animation/Tween.h"

namespace vex {

VEX_COMPONENT(Lifetime);

void Lifetime::Describe(Fields& fields) {
    fields("seconds", _seconds);
}

void Lifetime::OnCreated() {
    Tween::Delay(this, _seconds, [this] { Self().Destroy(); });
}

} // namespace vex
