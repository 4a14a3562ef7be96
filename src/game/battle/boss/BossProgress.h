#pragma once

#include "engine/scene/Component.h"

namespace vex {

class Image;
class Label;
class SkeletonWidgetController;
class Slider;

/// The boss's health bar, with a chest at each stage's mark. It is what makes the boss pay: one
/// chest a hit while the fight lasts, and all that are still owed when it ends.
class BossProgress : public Component {
public:
    void Describe(Fields& fields) override;

    /// Shows the bar, once the boss stands on the field.
    void Init();

protected:
    void OnCreated() override;
    /// Drops every chest that the boss's wounds have earned.
    void CatchUp();

private:
    void UpdateProgress();
    /// Tells whether a chest was due.
    bool DropNextChest();
    void OnDisplay();

    /// Its knob is the marker that rides on the bar.
    Handle<Slider> _progress;
    Handle<Label> _textCurHP;
    Handle<Label> _textMaxHP;
    Handle<Image> _bossAvatar;
    /// Bronze, silver and gold.
    std::array<Handle<SkeletonWidgetController>, 3> _chests;
};

} // namespace vex
