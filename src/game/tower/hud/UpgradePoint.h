#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;

/// Flies the granted sword from its button, over the top bar, to the hero, whose power it doubles.
/// The hero cannot be picked up meanwhile.
class UpgradePoint : public Component {
public:
    void Describe(Fields& fields) override;

    /// `icon` is the sword on the button. `landed` runs once the hero has taken it, and decides
    /// whether the hero may be picked up again.
    void MoveToTarget(const Image& icon, Callback landed);

private:
    Routine Fly(Callback landed);
    Routine Empower();

    Handle<Image> _objectSword;
    /// Where the flight turns.
    Handle<Node> _posCenter;
};

} // namespace vex
