/*
 * Runs the rescue countdown on a slider, driven by two GameController events. The first stores the
 * time and shows the empty bar, the second fills it and lets it drain, and an empty bar sends the
 * camera to the ally. Every movement goes through Slide, which keeps a single tween alive.
 */
#include "game/tower/hud/ObjectTimer.h"

#include "engine/ui/Slider.h"
#include "game/hubs/GameController.h"

namespace vex {
namespace {

constexpr float kFillSeconds = 0.5f;

} // namespace

VEX_COMPONENT(ObjectTimer);

void ObjectTimer::Describe(Fields& fields) {
    fields("sliderTimer", _sliderTimer);
}

void ObjectTimer::OnCreated() {
    Listen(GameController::onInitSliderTimer, &ObjectTimer::OnInit);
    Listen(GameController::onShowSliderTimer, &ObjectTimer::OnShowTimeDie);
}

void ObjectTimer::OnInit(float time) {
    _timeDied = time;
    _sliderTimer->SetValue(0);
    _sliderTimer->SetActive(true);
}

void ObjectTimer::OnShowTimeDie(bool show) {
    if (!IsRunning())
        return;
    // The countdown starts only when the bar is full, so a time of 20 s runs out 20.5 s after this
    // call.
    if (show)
        Slide(0, 1, kFillSeconds).OnComplete([this] { StartTimeDie(); });
    else
        CompleteMissionSavePrince();
}

void ObjectTimer::StartTimeDie() {
    Slide(1, 0, _timeDied).SetEase(Ease::Linear).OnComplete([this] { OnFinishTimeDie(false); });
}

void ObjectTimer::OnFinishTimeDie(bool finish) {
    if (finish)
        CompleteMissionSavePrince();
    else
        FailedMissionSavePrince();
}

void ObjectTimer::CompleteMissionSavePrince() {
    // Starts from wherever the bar stands, say 0.4. Taking the place of the draining tween also
    // drops its completion, and with it the failure.
    Slide(_sliderTimer->Value(), 0, kFillSeconds).SetEase(Ease::OutBack);
}

void ObjectTimer::FailedMissionSavePrince() {
    GameController::MoveCameraDieAlly();
}

Tween ObjectTimer::Slide(float from, float to, float seconds) {
    _tweenerTimer.Kill();
    _tweenerTimer = Tween::Value(this, from, to, seconds,
                                 [this](float value) { _sliderTimer->SetValue(value); });
    return _tweenerTimer;
}

} // namespace vex
