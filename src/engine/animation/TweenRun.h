#pragma once

#include "engine/animation/Tween.h"

namespace vex {

/// The timing of one tween, which the `Tween` handles point to. By itself it is a timer; a kind
/// of tween adds what it shows.
struct TweenRun {
    virtual ~TweenRun() = default;

    /// Lists `run` as playing for `owner`. Without an owner the tween is empty.
    static Tween Start(std::shared_ptr<TweenRun> run, Object* owner, float seconds);
    static void StepAll();
    static void Clear();
    /// Every listed tween, as a copy that callbacks cannot disturb.
    static std::vector<std::shared_ptr<TweenRun>> All();

    bool IsAlive() const { return !killed && target; }
    /// Delay and rounds together; an endless tween counts one round.
    double Length() const;
    /// Shows the moment `time`, counted from before the delay. Only going forward runs callbacks.
    void Seek(double time);
    /// Goes back to before the delay, keeping the start value.
    void Rewind();
    void Kill(bool complete);

    /// Reads the start value.
    virtual void Begin() {}
    /// Shows the share `t` of the round's time, before any easing; below 0 is before its start.
    virtual void Show(float /*t*/, int /*round*/) {}
    /// Called between two rounds that both run forward.
    virtual void Wrap() {}
    /// Swaps the present value and the end value.
    virtual void Reverse() {}
    virtual void KillParts() {}

    Handle<Object> target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool relative = false;
    bool unscaled = false;
    bool paused = false;
    /// A sequence drives it.
    bool nested = false;
    bool isTimer = false;
    bool killed = false;
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;

private:
    void ShowRounds(double time, bool atEnd);
    void ShowRound(float t);

    double _time = 0;
    int _round = 0;
    bool _begun = false;
    bool _shown = false;
    bool _complete = false;
};

} // namespace vex
