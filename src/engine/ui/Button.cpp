/*
 * Runs a button's action and then its event, for taps and for the "Click" handler alike.
 */
#include "engine/ui/Button.h"

namespace vex {

VEX_COMPONENT(Button);

void Button::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields("onClick", onClick);
    fields.Handler("Click", this, &Button::Click);
}

void Button::Click() {
    onClick();
    clicked.Raise();
}

} // namespace vex
