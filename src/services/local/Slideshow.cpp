/*
 * Starts at a random child and, if a time is set, steps through the rest in a ring: with three
 * children, 2 is followed by 0.
 */
#include "services/local/Slideshow.h"

#include "engine/core/Random.h"

namespace vex {

VEX_COMPONENT(Slideshow);

void Slideshow::Describe(Fields& fields) {
    fields("seconds", _seconds);
}

void Slideshow::Validate() {
    if (Self().ChildCount() == 0)
        throw DataError("there are no children to show");
}

void Slideshow::OnEnabled() {
    ShowOnly(Random::Looks().Range(0, Self().ChildCount()));
    if (_seconds > 0)
        StartRoutine(Play());
}

Routine Slideshow::Play() {
    for (;;) {
        co_await RealSeconds(_seconds);
        ShowOnly((_current + 1) % Self().ChildCount());
    }
}

void Slideshow::ShowOnly(int index) {
    // Hides before it shows, so the child stays visible when the old and new index are the same.
    Self().Child(std::exchange(_current, index)).SetActive(false);
    Self().Child(_current).SetActive(true);
}

} // namespace vex
