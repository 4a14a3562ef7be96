#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Destroys its node some seconds of game time after it first became active, hidden or not.
class Lifetime : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    float _seconds = 1;
};

} // namespace vex
