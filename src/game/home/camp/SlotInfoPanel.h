#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
struct UnitGroupInfo;

/// The plate that names a held troop: its class, and stars or a badge for its level.
class SlotInfoPanel : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const UnitGroupInfo& troop);

private:
    Handle<Label> _textUnitClass;
    /// Has one child for each level that is shown in stars.
    Handle<Node> _starIconLevelContainer;
    Handle<Image> _iconLevel;
};

} // namespace vex
