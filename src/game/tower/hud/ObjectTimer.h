#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

class Slider;

/// The countdown of a timed rescue. Its bar stays hidden in any other level.
class ObjectTimer : public Component {
public:
    void Describe(Fields& fields) override;

    /// Ends the countdown without consequence.
    void CompleteMissionSavePrince();
    /// Sends the view to the ally, who burns.
    static void FailedMissionSavePrince();
    /// The first of those two when `finish` is set, else the second.
    void OnFinishTimeDie(bool finish);

private:
    void OnCreated() override;
    void OnDisabled() override { _tweenerTimer.Kill(); }

    void OnInit(float time);
    /// Fills the bar and starts the countdown, or ends it without consequence.
    void OnShowTimeDie(bool show);
    void StartTimeDie();
    /// Replaces whatever moves the bar.
    Tween Slide(float from, float to, float seconds);

    Handle<Slider> _sliderTimer;
    float _timeDied = 0;
    Tween _tweenerTimer;
};

} // namespace vex
