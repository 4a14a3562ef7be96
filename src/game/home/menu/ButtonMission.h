#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
class Slider;

/// The missions' button, which shows the pass's progress or that a reward of it waits.
class ButtonMission : public Component {
public:
    void Describe(Fields& fields) override;

    void DisplayUIClaimLevelPass() { ShowClaim(true); }
    void HideUIClaimLevelPass() { ShowClaim(false); }

private:
    void ShowClaim(bool waits);

    Handle<Node> _effect;
    Handle<Slider> _progressBar;
    Handle<Label> _textExp;
    Handle<Node> _claimText;
    Handle<Image> _button;
    Sprite _normal;
    Sprite _claimed;
};

} // namespace vex
