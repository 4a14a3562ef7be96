#pragma once

#include "engine/scene/Component.h"

namespace vex {

class TripleKey;

/// The treasure key that an enemy drops.
class ObjectKey : public Component {
public:
    /// Fades the bar in and flies to its next slot, where it ends.
    void FlyTo(TripleKey& tripleKey);
};

} // namespace vex
