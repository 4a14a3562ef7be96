#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

class Label;
class Slider;

/// The tug-of-war bar of a normal battle: the living of each side, and the player's share of them.
class FightProgress : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once both armies stand on the field.
    void Init();

private:
    void OnCreated() override;
    /// Returns the player's share.
    float ShowCounts();

    /// Its knob is the marker that rides on the bar.
    Handle<Slider> _progress;
    Handle<Label> _textBlueCount;
    Handle<Label> _textRedCount;
    Tween _slide;
};

} // namespace vex
