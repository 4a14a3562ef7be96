#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Reports when its node's rectangle comes onto and off the rectangles of another node's shown
/// children, however they are turned. Within a frame, all leave before any enters.
class OverlapSensor : public Component {
public:
    /// The node whose children are watched.
    Handle<Node> targets;
    Event<Node&> entered;
    Event<Node&> left;

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    void OnDisabled() override { _touching.clear(); }

    std::vector<Handle<Node>> _touching;
};

} // namespace vex
