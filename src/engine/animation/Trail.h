#pragma once

#include "engine/animation/Ribbon.h"

namespace vex {

/// A band along the way that its node has come, which thins and fades towards its old end.
class Trail : public Ribbon {
public:
    /// How long a piece of the way stays.
    float seconds = 0.25f;
    /// When false it grows no more, and what is there fades.
    bool emitting = true;
    bool unscaled = false;

    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override { DrawThrough(painter, _joints); }

    /// Forgets the way so far: call it after moving the node by a leap.
    void Clear() { _joints.clear(); }

private:
    void OnDisabled() override { Clear(); }
    void OnLateUpdate() override;

    /// The oldest first.
    std::vector<Joint> _joints;
};

} // namespace vex
