#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Label;

/// A text of the UI that rises as it starts, fades and destroys itself: `common/fly-text`.
class FlyText : public Component {
public:
    Handle<Label> textFly;

    void Describe(Fields& fields) override;

private:
    void OnStarted() override;

    float _textFlyPosY = 100;
    float _flyDuration = 0.5f;
    float _fadeDuration = 1;
};

} // namespace vex
