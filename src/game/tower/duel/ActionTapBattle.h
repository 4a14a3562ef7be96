#pragma once

#include "engine/scene/Component.h"

namespace vex {

class BluePlayer;
class Image;
class RedEnemy;

/// The duel's panel: a bar that taps push towards the hero's win and the boss's strikes push back.
class ActionTapBattle : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnInit();
    Routine Prompt();
    void TapToAttackOnclick();
    Routine BossRhythm();
    void OnUpdateAmountTapBattle(float amount);
    void OnFinishTapBattle();

    /// Seconds from one strike of the boss to the next.
    float _timeBossAttack = 1;
    /// Seconds that the bar takes for a step.
    float _duration = 0.2f;
    Handle<Node> _objectBattle;
    Handle<Image> _barHero;
    Handle<Node> _iconBattle;
    Handle<Image> _tapToAttack;
    Handle<Node> _inputTapBattle;

    Handle<BluePlayer> _player;
    Handle<RedEnemy> _enemi;
    /// Single precision: as a double, ten strikes from the middle would leave a sliver.
    float _fillValue = 0.5f;
};

} // namespace vex
