#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Label;

/// The plate over the hero's head. It widens to the left, away from the next one, as it fills.
class PowerLabel : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(int power);
    /// Swells, and counts from what it shows.
    void Animate(int power);

private:
    Handle<Label> _label;
    RoutineHandle _count;
    int _shown = 0;
};

} // namespace vex
