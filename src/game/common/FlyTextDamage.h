#pragma once

#include "engine/core/RunValue.h"
#include "engine/scene/Component.h"

namespace vex {

class Label;

/// A number that rises over a fighter, fades and destroys itself: `common/damage-text`. A number
/// makes way for those that came before it, so that in a melee none covers another.
class FlyTextDamage : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(Color color, std::string text);
    /// What its letters cover now, in world units.
    Rect DrawnRect() const;
    /// Whether it still reads clearly enough to need room of its own.
    bool IsPlain() const;

private:
    void OnDestroyed() override;
    void OnLateUpdate() override;
    /// Moves each number, the oldest first, off those before it.
    static void KeepApart();
    void MoveOff(const Rect& other);

    /// In creation order.
    static inline std::vector<Handle<FlyTextDamage>>& _flying = RunValue();

    Handle<Node> _textFly;
    Handle<Label> _labelText;
    float _textFlyPosY = 3;
    float _flyDuration = 0.5f;
    float _fadeDuration = 1;
    bool _showText = true;
    /// The gap kept between two numbers, in world units.
    float _gap = 0.05f;
};

} // namespace vex
