#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Label;

/// A number that rises over a fighter, fades and destroys itself: `common/damage-text`.
class FlyTextDamage : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Color color, std::string text);

private:
    Handle<Node> _textFly;
    Handle<Label> _labelText;
    float _textFlyPosY = 3;
    float _flyDuration = 0.5f;
    float _fadeDuration = 1;
    bool _showText = true;
};

} // namespace vex
