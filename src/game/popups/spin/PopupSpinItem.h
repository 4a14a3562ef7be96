#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

class Label;
class Particles;
struct LuckySpinData;

/// One page of the lucky spin: its wheel, and the chains that hold it until its level.
class PopupSpinItem : public Component {
public:
    void Describe(Fields& fields) override;

    /// Fills the wheel, and rests it with that slot under the pointer.
    void Init(const LuckySpinData& wheel, bool locked, int slot);
    void SlideIn(bool rightToLeft, float duration);
    /// Hides the page at the end.
    void SlideOut(bool rightToLeft, float duration);
    /// The chains rattle for `duration` while the wheel gains its colours, and then burst.
    void PlayUnlockAnimation(float duration);
    /// Turns the wheel to that angle, and then calls `landed` with the slot under the pointer.
    void Turn(float angle, float duration, std::function<void(int)> landed);

private:
    void OnDisabled() override { _sequence.Kill(true); }
    /// Closing the game must not cost a spin its prize.
    void OnApplicationPause(bool) override { _turn.Kill(true); }
    void ShowLock(bool locked);
    void BreakChains();
    void FlickPointer();
    float SlideDistance() const;

    Handle<Node> _contentRect;
    /// Greys the locked wheel.
    Handle<Group> _shaderEffect;
    Handle<Node> _circleFrame;
    Handle<Node> _pointer;
    Handle<Group> _mask;
    Handle<Node> _lockIcon;
    Handle<Node> _lockChain;
    Handle<Label> _unlockText;
    std::vector<Handle<Particles>> _particleSystems;
    Handle<Particles> _glowParticleSystem;
    Tween _sequence;
    Tween _turn;
    int _slotUnderPointer = 0;
};

} // namespace vex
