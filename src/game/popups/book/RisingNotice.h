#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// A refusal that grows, rises from its parent's middle and hides itself again.
class RisingNotice : public Component {
public:
    void Describe(Fields& fields) override;
    /// Starts over if it is showing.
    void Show();

private:
    float _height = 0;
};

} // namespace vex
