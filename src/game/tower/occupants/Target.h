#pragma once

#include "engine/scene/Component.h"
#include "game/config/tower/CastleConfig.h"

namespace vex {

class Label;

/// Whatever stands in a slot for the hero to meet.
class Target : public Component {
public:
    TargetType type = TargetType::MapObject;

    void Describe(Fields& fields) override;

    /// Called by its slot, right after it is made. `textPointLayer` is its number's draw order.
    virtual void Init(const SlotConfig& config, Color textHealthColor, int textPointLayer);
    /// Fades its number.
    virtual void Fade(float endValue, float duration);
    /// An enemy's power, a gate's operand or a treasure's gold.
    int Point() const { return _point; }

protected:
    Label& TextPoint() const { return *_textPoint; }
    /// Shows or hides the number together with its plate.
    void ShowPoint(bool show);

private:
    Handle<Node> _plate;
    Handle<Label> _textPoint;
    int _point = 0;
};

} // namespace vex
