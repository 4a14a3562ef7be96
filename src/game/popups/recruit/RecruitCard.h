#pragma once

#include "engine/scene/Component.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

class Image;
class Label;

/// The large card of a troop that has just been drawn, the template `recruit/card`.
class RecruitCard : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const UnitGroupInfo& troop);

private:
    Handle<Image> _unitBg;
    Handle<Image> _unitAvatar;
    Handle<Image> _iconUnitType;
    Handle<Image> _iconUnitLevel;
    Handle<Label> _textName;
};

} // namespace vex
