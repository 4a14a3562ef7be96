#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Event.h"
#include "engine/scene/Node.h"

namespace vex {

class Graphic;
class Group;
class Image;
struct TweenRun;

/// What a tween is given to work on: a reference, a pointer or a handle.
template <class T>
struct TweenTarget {
    TweenTarget(T& target) : object(&target) {}
    TweenTarget(T* target) : object(target) {}
    template <std::derived_from<T> U>
    TweenTarget(const Handle<U>& target) : object(target.Get()) {}

    T* object;
};

/// `Incremental` starts each round where the last one ended.
enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// How a shake trembles.
struct Shake {
    /// Swings a second.
    int vibrato = 10;
    /// By how many degrees a swing may miss the opposite of the last one.
    float randomness = 90;
    bool fadeOut = true;
};

/// A change over time, which plays from the moment it is made:
///
///     Tween::Scale(_panel, 1, 0.25f).SetEase(Ease::OutBack).OnComplete([this] { Unlock(); });
///
/// It reads its start value when its delay is over, lands exactly on its end value, goes on while
/// its target is hidden and dies, without completing, with its target. This class is a handle:
/// copy it freely; an empty or finished one does nothing.
class Tween {
public:
    using NodeTarget = TweenTarget<Node>;
    using Owner = TweenTarget<Object>;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenRun> run) : _run(std::move(run)) {}

    // Places. Without `Local` or `Anchored` they are in the world.

    static Tween Move(NodeTarget node, Vec2 to, float seconds);
    static Tween MoveX(NodeTarget node, float to, float seconds);
    static Tween MoveY(NodeTarget node, float to, float seconds);
    static Tween MoveLocal(NodeTarget node, Vec2 to, float seconds);
    static Tween MoveLocalX(NodeTarget node, float to, float seconds);
    static Tween MoveLocalY(NodeTarget node, float to, float seconds);
    static Tween MoveAnchored(NodeTarget node, Vec2 to, float seconds);
    static Tween MoveAnchoredX(NodeTarget node, float to, float seconds);
    static Tween MoveAnchoredY(NodeTarget node, float to, float seconds);
    /// Arcs that rise `height` above the straight way.
    static Tween Jump(NodeTarget node, Vec2 to, float height, int jumps, float seconds);
    static Tween JumpLocal(NodeTarget node, Vec2 to, float height, int jumps, float seconds);
    /// A Catmull-Rom curve from where the node is through `points`, at an even pace.
    static Tween Path(NodeTarget node, std::vector<Vec2> points, float seconds);

    // Shapes

    static Tween Scale(NodeTarget node, Vec2 to, float seconds);
    static Tween Scale(NodeTarget node, float to, float seconds);
    static Tween ScaleX(NodeTarget node, float to, float seconds);
    static Tween ScaleY(NodeTarget node, float to, float seconds);
    /// Angles are not wrapped: from 0 to 720 is two turns.
    static Tween Rotate(NodeTarget node, float degrees, float seconds);
    /// Changes the node's `SizeDelta`.
    static Tween Size(NodeTarget node, Vec2 to, float seconds);

    // Swings about the start value, which they end on. The ease shapes each swing.

    /// `vibrato` is swings a second; `elasticity`, 0 to 1, is how far they pass the start value.
    static Tween PunchPosition(NodeTarget node, Vec2 by, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(NodeTarget node, Vec2 by, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchRotation(NodeTarget node, float degrees, float seconds, int vibrato = 10,
                               float elasticity = 1);
    static Tween ShakePosition(NodeTarget node, Vec2 strength, float seconds, Shake shake = {});
    static Tween ShakeRotation(NodeTarget node, float degrees, float seconds, Shake shake = {});

    // Looks

    static Tween Fade(TweenTarget<Graphic> graphic, float alpha, float seconds);
    static Tween Fade(TweenTarget<Group> group, float alpha, float seconds);
    static Tween Tint(TweenTarget<Graphic> graphic, Color to, float seconds);
    static Tween Fill(TweenTarget<Image> image, float amount, float seconds);

    // Anything else

    static Tween Value(Owner owner, float from, float to, float seconds,
                       std::function<void(float)> set);
    /// A timer that only its own handle or its owner's end stops: it outlasts hiding,
    /// `StopAllRoutines`, `KillAll` and `PauseAll`.
    static Tween Delay(Owner owner, float seconds, Callback action);

    /// Kills the tweens made for exactly this object: a node's tweens are not its components'.
    static void KillAll(Owner target, bool complete = false);
    static void PauseAll();
    static void PlayAll();

    // Settings, to be chained before the tween starts or joins a sequence

    /// `OutQuad` by default; sequences and shakes are `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// How often it plays in all, or `kForever`.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Takes the end value as an offset from the start value.
    Tween SetRelative() const;
    /// Jumps to the end value now and plays from there to the present value.
    Tween From() const;
    /// Runs in real time, whatever the time scale.
    Tween SetUnscaled() const;
    /// When the delay is over, before the start value is read.
    Tween OnStart(Callback action) const;
    Tween OnUpdate(Callback action) const;
    Tween OnComplete(Callback action) const;

    // Control

    Tween Pause() const;
    Tween Play() const;
    /// Goes back to its start value and plays again, delay included.
    void Restart() const;
    /// With `complete`, it first jumps to its end and runs the callbacks still to come.
    void Kill(bool complete = false) const;
    /// Neither finished nor killed, though it may be paused.
    bool IsActive() const;
    bool IsPlaying() const;

protected:
    friend class Sequence;

    std::shared_ptr<TweenRun> Run() const;

private:
    template <class T>
    Tween With(T TweenRun::*setting, T value) const;

    std::weak_ptr<TweenRun> _run;
};

/// Tweens and calls on one timeline, which dies with its owner:
///
///     Sequence(this).Append(Tween::MoveY(_coin, 3, 1)).Join(Tween::Fade(_glow, 0, 1))
///                   .OnComplete([this] { Self().Destroy(); });
///
/// Its parts follow its clock and its pauses. A part whose target is gone is passed over.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);

    /// After all that it holds so far.
    Sequence Append(const Tween& tween) const;
    /// Together with the last thing appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback action) const;
    Sequence InsertCallback(float at, Callback action) const;
};

} // namespace vex
