#pragma once

#include "engine/scene/Component.h"
#include "game/battle/unit/UnitRef.h"

namespace vex {

/// A sword that falls on the place where it was made, and hurts its target wherever that is by
/// then. It ignores a freeze.
class EvanSkill : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts the fall.
    void Init(Unit& target, int damage);

private:
    Routine Fall(UnitRef target, int damage);

    float _startHeight = 2;
    Handle<Node> _sword;
    /// Hidden until the impact.
    Handle<Node> _effect;
};

} // namespace vex
