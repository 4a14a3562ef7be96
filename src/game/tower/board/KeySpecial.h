#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// The key that a floor pays into the key bar when it is cleared.
class KeySpecial : public Component {
public:
    void OnClaim();
};

} // namespace vex
