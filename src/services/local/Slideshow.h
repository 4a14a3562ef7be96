#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Shows one of its node's hidden children, picked by chance, and moves on to the next in time.
class Slideshow : public Component {
public:
    void Describe(Fields& fields) override;
    void Validate() override;

private:
    void OnEnabled() override;
    Routine Play();
    void ShowOnly(int index);

    /// Real seconds for each child; 0 keeps the first pick.
    float _seconds = 0;
    int _current = 0;
};

} // namespace vex
