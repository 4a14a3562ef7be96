#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;

/// Flies the granted sword from its button, over the top bar, to the hero, whose power it doubles.
/// The hero cannot be picked up meanwhile.
class UpgradePoint : public Component {
public:
    void Describe(Fields& fields) override;

    /// `icon` is the sword on the button.
    void MoveToTarget(const Image& icon);

private:
    Routine Fly();
    Routine Empower();

    Handle<Image> _objectSword;
    /// Where the flight turns.
    Handle<Node> _posCenter;
};

} // namespace vex
