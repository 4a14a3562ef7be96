/*
 * Sets the global time scale from two buttons and keeps their icons in step with it. Freezing the
 * battle hides the buttons, and unfreezing shows them and goes back to the saved speed, which is
 * double or normal. On the start of a battle a tutorial may be scheduled, which stops the time
 * until it is closed by a click, a freeze or the end of the battle.
 */
#include "game/battle/hud/TimeScaleChangeIngame.h"

#include "engine/core/Time.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/storage/Store.h"
#include "game/common/AudioManager.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr char kTutorialDoneKey[] = "tutorial-x2-speed";
constexpr float kTutorialDelay = 3;

} // namespace

VEX_COMPONENT(TimeScaleChangeIngame);

void TimeScaleChangeIngame::Describe(Fields& fields) {
    fields("levelUnlock", _levelUnlock);
    fields("timeScaleX2", _timeScaleX2);
    fields("timeScaleX4", _timeScaleX4);
    fields("iconSpeedX2", _iconSpeedX2);
    fields("iconSpeedX4", _iconSpeedX4);
    fields("spriteOn", _spriteOn);
    fields("spriteOff", _spriteOff);
    fields("lock", _lock);
    fields("textFlyObj", _textFlyObj);
    fields("mask", _mask);
    fields.Handler("OnClickSpeedX2", this, &TimeScaleChangeIngame::OnClickSpeedX2);
    fields.Handler("OnClickSpeedX4", this, &TimeScaleChangeIngame::OnClickSpeedX4);
}

void TimeScaleChangeIngame::OnCreated() {
    Listen(GameController::onFreezeBattle, &TimeScaleChangeIngame::OnHideUI);
    Listen(GameController::onUnFreezeBattle, &TimeScaleChangeIngame::OnShowUI);
    Listen(GameController::onSetTimeScale, &TimeScaleChangeIngame::OnSpeedNormal);
    Listen(GameController::onStartBattle, &TimeScaleChangeIngame::OnStartBattle);
    Listen(GameController::onEndBattle, &TimeScaleChangeIngame::CloseTutorial);
    // The lock is set only here, whereas clicks and speeds check the level anew.
    _lock->SetActive(!IsUnlocked());
}

void TimeScaleChangeIngame::OnShowUI() {
    // Neither a popup that closes with the scene nor one after the result may set the speed.
    if (Self().IsDoomed() || !Self().Parent()->IsActive())
        return;
    SetActive(true);
    ApplySavedSpeed();
}

void TimeScaleChangeIngame::OnHideUI() {
    CloseTutorial();
    SetActive(false);
}

bool TimeScaleChangeIngame::IsUnlocked() const {
    return MainModel::level >= _levelUnlock;
}

void TimeScaleChangeIngame::SetSpeed(float timeScale) {
    Time::SetScale(timeScale);
    // Exact comparison works because callers pass these same fields. At speed 1 or 0, with the
    // default fields, both icons are off.
    _iconSpeedX2->sprite = timeScale == _timeScaleX2 ? _spriteOn : _spriteOff;
    _iconSpeedX4->sprite = timeScale == _timeScaleX4 ? _spriteOn : _spriteOff;
}

void TimeScaleChangeIngame::ApplySavedSpeed() {
    SetSpeed(IsUnlocked() && MainModel::isEnableSpeedMode ? _timeScaleX2 : 1);
}

void TimeScaleChangeIngame::OnClickSpeedX2() {
    TrackingManager::ImpressionX2Speed();
    AudioManager::Click();
    if (!IsUnlocked()) {
        Node& note = _textFlyObj.Instantiate(_iconSpeedX2->Self());
        note.GetInChildren<Label>()->text = "Unlock at\nlevel " + std::to_string(_levelUnlock);
        return;
    }
    // The current scale decides, not the saved mode: a click at quadruple speed, or while the
    // tutorial holds the time at 0, turns double speed on.
    if (Time::Scale() == _timeScaleX2)
        MainModel::DisableSpeedMode();
    else
        MainModel::EnableSpeedMode();
    ApplySavedSpeed();
    CloseTutorial();
    // Only a click on the unlocked button counts as taught, even one made before the tutorial
    // appears. A tutorial closed by a freeze or by the battle's end comes again in a later battle.
    Store::SetInt(kTutorialDoneKey, 1);
}

void TimeScaleChangeIngame::OnClickSpeedX4() {
    AudioManager::Click();
    // Nothing is stored here. A second click leads to normal speed, even if double speed is the
    // saved mode.
    SetSpeed(Time::Scale() == _timeScaleX4 ? 1 : _timeScaleX4);
}

void TimeScaleChangeIngame::OnStartBattle() {
    if (IsUnlocked() && Store::GetInt(kTutorialDoneKey) != 1)
        _tutorialDelay = After(kTutorialDelay, [this] { ShowTutorial(); });
}

void TimeScaleChangeIngame::ShowTutorial() {
    _mask->SetActive(true);
    // Raises the button just above the mask, so that it stays visible and can be clicked. A mask
    // without an order counts as 0, which gives the button 1.
    _iconSpeedX2->Self().order = _mask->order.value_or(0) + 1;
    SetSpeed(0);
}

void TimeScaleChangeIngame::CloseTutorial() {
    // Comes before the test of the mask, because a tutorial that is still waiting has not shown it
    // yet.
    _tutorialDelay.Stop();
    if (!_mask->ActiveSelf())
        return;
    _mask->SetActive(false);
    _iconSpeedX2->Self().order.reset();
    // The battle can end or freeze in the very frame in which the tutorial stopped the time.
    ApplySavedSpeed();
}

} // namespace vex
