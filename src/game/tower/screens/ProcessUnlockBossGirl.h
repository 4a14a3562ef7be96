#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

class Label;
class Rig;

/// Progress towards the boss girl's skin: her shadow fills with colour over a cycle of levels.
class ProcessUnlockBossGirl : public Component {
public:
    void Describe(Fields& fields) override;

    /// Dresses her, and records the level that the next animation leads to.
    void UpdateUI(int skin, int level);
    /// Leaves that share of her, from 0 to 1, in shadow.
    void UpdateProcess(float value);
    /// Drains a full cycle.
    void OnResetProcess();

private:
    void OnCreated() override;
    /// A full cycle wins the skin.
    void OnAnimLoadProcess();
    int PercentAt(int level) const;
    Tween CountPercent(int from, int to);
    void ShowPercent(float percent);

    int _maxProcess = 5;
    Handle<Rig> _skeleton;
    Handle<Rig> _shadow;
    /// Shows her in colour, from the feet up.
    Handle<Node> _mask;
    Handle<Label> _text;

    int _skin = 0;
    float _height = 0;
    int _oldPercent = 0;
    int _percent = 0;
};

} // namespace vex
