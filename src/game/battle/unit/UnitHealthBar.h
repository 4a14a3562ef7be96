#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/config/Enums.h"

namespace vex {

/// The bar over a fighter. It shows for a moment after each change, with a second fill that trails
/// the first.
class UnitHealthBar : public Component {
public:
    void Describe(Fields& fields) override;

    /// `ratio` is kept within 0 and 1.
    void UpdateHp(float ratio);
    void SetColor(Team team);
    void Hide();

private:
    Handle<Node> _bar;
    Handle<Image> _front;
    Handle<Image> _trail;
    Color _redColor;
    Color _blueColor;
    Tween _change;
};

} // namespace vex
