#pragma once

#include "engine/scene/Component.h"
#include "game/config/tower/CastleConfig.h"

namespace vex {

class Target;

/// One place on a floor. Whoever stands in it has their feet on its origin.
class Slot : public Component {
public:
    /// `Minion` stands for any occupant that has yet to be met.
    SlotType type = SlotType::Empty;
    /// It stays here after it has been met.
    Handle<Target> target;

    void Describe(Fields& fields) override;

    /// Fills the place from "tower/occupants/<tag>". An unknown type leaves it empty.
    void OnBuild(const SlotConfig& config);

private:
    Color _enemyHealthColor;
    int _textPointLayer = 1;
};

} // namespace vex
