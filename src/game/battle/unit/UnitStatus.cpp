// What befalls a unit for a while: stuns, slows, immortality and launches.
#include "engine/animation/Rig.h"
#include "game/battle/unit/Unit.h"
#include "game/battle/unit/UnitView.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr float kCountdownStep = 0.1f;
constexpr Color kSlowedTint{0, 1, 0, 1};

} // namespace

// Ends what the unit is doing now, but not the routines begun with `StartLasting`: a slow or
// immortality runs on through a stun or a launch.
void Unit::Interrupt() {
    StopAllRoutines();
    _view->ShowStun(false);
}

void Unit::StopEverything() {
    Interrupt();
    // The list is swapped for an empty one before the loop, so stopping a routine cannot disturb
    // the list being walked.
    for (RoutineHandle& routine : std::exchange(_lastingRoutines, {}))
        routine.Stop();
    _skeleton->SetColor(kWhite);
}

RoutineHandle Unit::StartLasting(Routine routine) {
    // Handles of finished routines are swept out at each start, which keeps the list from growing
    // through a long battle.
    std::erase_if(_lastingRoutines, [](const RoutineHandle& run) { return !run.IsRunning(); });
    return Routines::Start(std::move(routine),
                           [this](RoutineHandle run) { _lastingRoutines.push_back(run); });
}

// Time spent frozen does not count: a countdown of 1 second with a freeze of 2 seconds in it takes
// about 3. The freeze is looked at once per step of 0.1 seconds.
Routine Unit::Countdown(float seconds) {
    co_await NextFrame();
    while (seconds > 0) {
        co_await Seconds(kCountdownStep);
        if (!_isFreeze)
            seconds -= kCountdownStep;
    }
}

void Unit::Stun(float duration) {
    if (_health <= 0 || IsDead())
        return;
    // This also stops the countdown of an earlier stun, so stuns replace each other and do not add
    // up: 2 seconds, renewed after 1, end at about 3.
    Interrupt();
    if (std::exchange(_state, UnitState::Stun) == UnitState::Stun)
        _skeleton->SetColor(kWhite);
    _skeleton->Play(_animIdle, true).SetMixDuration(0);
    _view->ShowStun(true);
    StartRoutine(DelayForCompleteStun(duration));
}

Routine Unit::DelayForCompleteStun(float duration) {
    co_await Countdown(duration);
    _view->ShowStun(false);
    OnStunOver();
}

void Unit::OnStunOver() {
    DecideAfterAttack();
}

void Unit::GetSlow(int slowPercentage, float duration) {
    if (_health <= 0 || IsImmortal())
        return;
    // Slows multiply: a speed of 2 slowed twice by 50 percent becomes 1, then 0.5.
    _realSpeed *= static_cast<float>(100 - slowPercentage) / 100;
    _skeleton->SetColor(kSlowedTint);
    StartLasting(SlowDuration(duration));
}

Routine Unit::SlowDuration(float duration) {
    co_await Countdown(duration);
    _realSpeed = _speed;
    _skeleton->SetColor(kWhite);
}

void Unit::BecomeImmortal(float duration) {
    // The old span is stopped, so a new one counts in full from now and is not added to what was
    // left.
    _immortalRoutine.Stop();
    _immortalRoutine = StartLasting(IImmortal(duration));
}

Routine Unit::IImmortal(float duration) {
    // Plain `Seconds` and not `Countdown`, so a freeze does not prolong it.
    co_await Seconds(duration);
}

void Unit::LaunchIntoTheAir(float height, float speed) {
    if (IsDead())
        return;
    Interrupt();
    StartRoutine(ILaunch(height, speed));
}

Routine Unit::ILaunch(float height, float speed) {
    co_await NextFrame();
    _skeleton->Play(GameConstant::ANIM_UNIT_FLY, true);
    // The time for one way: height 2 at speed 4 takes 0.5 seconds up and as long down. A speed of
    // zero would divide by zero and takes 1 second instead.
    const float seconds = speed == 0 ? 1 : height / speed;
    // One flight up and down, so that neither an interruption nor a second launch leaves the unit
    // standing in the air.
    if (!_flight.IsActive())
        _groundY = Position().y;
    // Must follow the test above: with the old flight killed first, a second launch would take the
    // height in mid-air for the ground.
    _flight.Kill();
    _flight = Sequence(this)
                  .Append(Tween::MoveY(Self(), _groundY + height, seconds).SetEase(Ease::OutQuart))
                  .Append(Tween::MoveY(Self(), _groundY, seconds).SetEase(Ease::InQuart));
    // The flight is a tween of its own, so a stun that stops this routine still lets the unit
    // land; only the `Action` after it is lost.
    co_await Until([this] { return !_flight.IsActive(); });
    Action();
}

} // namespace vex
