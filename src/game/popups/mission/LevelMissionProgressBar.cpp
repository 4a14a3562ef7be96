/*
 * Plays the experience gained by a claim as a chain of half-second fills. `_curLevel` holds the
 * level last taken from `MissionManager`, and `UpProgress` compares the two to learn how many
 * levels were gained. `OnEnabled` sets level, bar and text at once, without animation, and gives
 * later claims their starting point.
 */
#include "game/popups/mission/LevelMissionProgressBar.h"

#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/MainController.h"
#include "game/state/MissionManager.h"

namespace vex {

namespace {

// The cast keeps this from being an integer division: 30 of 120 gives 0.25, not 0.
float ExpFraction() {
    return static_cast<float>(MissionManager::missionExp) / MissionManager::ExpNeeded();
}

} // namespace

VEX_COMPONENT(LevelMissionProgressBar);

void LevelMissionProgressBar::Describe(Fields& fields) {
    fields("textLevel", _textLevel);
    fields("textExp", _textExp);
    fields("progress", _progress);
    fields("medal", _medal);
    fields("levelUpEffect", _levelUpEffect);
}

void LevelMissionProgressBar::OnCreated() {
    Listen(MainController::onClaimMissionReward, [this](int) { UpProgress(); });
}

void LevelMissionProgressBar::OnEnabled() {
    _curLevel = MissionManager::missionLevel;
    _textLevel->text = std::to_string(_curLevel);
    _progress->SetValue(ExpFraction());
    ShowExp();
}

void LevelMissionProgressBar::UpProgress() {
    // A claim may come before the last one has played out.
    _filling.Kill(true);
    // Taken before `_curLevel` is overwritten on the next line, or it would come out as 0.
    const int gained = MissionManager::missionLevel - _curLevel;
    _curLevel = MissionManager::missionLevel;

    _filling = Sequence(this);
    // From level 2 at 0.6 to level 5 at 0.3, the bar runs 0.6 to 1, 0 to 1, then 0 to 0.3. A gain
    // of one level skips the middle run, and with no gain there is a single run from 0.6 to the
    // new fraction.
    if (gained > 0)
        _filling.Append(Fill(_progress->Value(), 1)).AppendCallback([this] { ShowLevelUp(); });
    if (gained > 1)
        _filling.Append(Fill(0, 1));
    _filling.Append(Fill(gained > 0 ? 0 : _progress->Value(), ExpFraction()));
    // The experience text waits for the bar to come to rest.
    _filling.AppendCallback([this] { ShowExp(); });
}

Tween LevelMissionProgressBar::Fill(float from, float to) {
    return Tween::Value(_progress, from, to, 0.5f,
                        [this](float value) { _progress->SetValue(value); });
}

void LevelMissionProgressBar::ShowLevelUp() {
    // `_curLevel` is already the final level, so the label jumps there after the first full run.
    _textLevel->text = std::to_string(_curLevel);
    // Finishes a punch that is still running, so that the new one does not start from a
    // half-scaled medal.
    Tween::KillAll(_medal, true);
    Tween::PunchScale(_medal, Vec2(0.25f), 0.5f, 5);
    _levelUpEffect.Instantiate(*_medal);
    AudioManager::Instance().Play("level-up");
}

void LevelMissionProgressBar::ShowExp() {
    _textExp->text = std::to_string(MissionManager::missionExp) + "/" +
                     std::to_string(MissionManager::ExpNeeded());
}

} // namespace vex
