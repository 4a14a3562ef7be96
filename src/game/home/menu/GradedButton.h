#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class Image;

/// A menu button whose picture gets grander as its feature does.
class GradedButton : public Component {
public:
    void Describe(Fields& fields) override;
    /// From 0. A level that has no picture takes the nearest.
    void SetLevelIcon(int level);

private:
    std::vector<Sprite> _sprites;
    Handle<Image> _icon;
};

/// Shows the recruit camp's chest level.
class ButtonCamp : public GradedButton {
    void OnStarted() override;
};

/// Shows the best wheel that the player has reached.
class ButtonSpin : public GradedButton {
    void OnStarted() override;
};

} // namespace vex
