#pragma once

#include "engine/render/Visual.h"

namespace vex {

/// Settings for a node and all that it holds. Groups within groups multiply.
class Group : public Visual {
public:
    float alpha = 1;
    /// As `Graphic::intensity`.
    float intensity = 1;
    /// When false, the widgets within do not react.
    bool interactable = true;
    /// When false, the pointer passes through everything within.
    bool blocksPointer = true;

    void Describe(Fields& fields) override;
    void CopyLook(Node& target) const override;

private:
    void Influence(DrawScope& scope) const override;
};

} // namespace vex
