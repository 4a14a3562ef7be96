#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace vex {

class Image;

/// The battle's x2 and x4 buttons. Double speed is unlocked by level, taught once and remembered;
/// quadruple speed is always there, and lasts until the next freeze.
class TimeScaleChangeIngame : public Component {
public:
    void Describe(Fields& fields) override;

    void OnClickSpeedX2();
    void OnClickSpeedX4();
    void OnSpeedNormal() { SetSpeed(1); }

private:
    void OnCreated() override;
    void OnEnabled() override { ApplySavedSpeed(); }
    void OnShowUI();
    void OnHideUI();
    void OnStartBattle();

    bool IsUnlocked() const;
    void SetSpeed(float timeScale);
    void ApplySavedSpeed();
    void ShowTutorial();
    /// Also calls off one that is still to come.
    void CloseTutorial();

    int _levelUnlock = 5;
    float _timeScaleX2 = 2;
    float _timeScaleX4 = 4;
    Handle<Image> _iconSpeedX2;
    Handle<Image> _iconSpeedX4;
    Sprite _spriteOn;
    Sprite _spriteOff;
    Handle<Node> _lock;
    /// The text that floats from the locked button.
    Template _textFlyObj;
    /// Holds the hand, and lets only the x2 button through.
    Handle<Node> _mask;
    RoutineHandle _tutorialDelay;
};

} // namespace vex
