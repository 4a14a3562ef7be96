#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vex {

class Label;
class Slider;

/// The pass level and the experience towards the next one. It fills as missions are claimed.
class LevelMissionProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _filling.Kill(); }
    /// However many levels were gained, the bar runs full at most twice.
    void UpProgress();
    Tween Fill(float from, float to);
    void ShowLevelUp();
    void ShowExp();

    Handle<Label> _textLevel;
    Handle<Label> _textExp;
    Handle<Slider> _progress;
    Handle<Node> _medal;
    Template _levelUpEffect;
    int _curLevel = 0;
    Sequence _filling;
};

} // namespace vex
