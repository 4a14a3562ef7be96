#pragma once

#include "game/tower/occupants/Target.h"

namespace vex {

class Rig;
class TrackEntry;

/// A minion or a boss. It only plays its part in a fight: the hero works out the result.
class RedEnemy : public Target {
public:
    enum class State { Idle, Attacking, Die };

    void Describe(Fields& fields) override;
    void Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) override;
    void Fade(float endValue, float duration) override;

    bool IsBoss() const { return _isBoss; }
    bool IsDie() const { return _state == State::Die; }
    Rig& Figure() const { return *_figure; }

    /// Back to the loop that its template starts with, unless it is dead.
    void Idle();
    void Attack();
    /// Falls to the hero's animation of that name, in time with its blows.
    virtual void BeHit(const std::string& animAttack);
    void Die() { BeHit(""); }
    void PlayAnimBloodEffect();
    void SetSkin(const std::string& name);
    /// Gloats.
    void Win();

    // A boss's parts in the duel and in the opening story: RedEnemyScripted.cpp

    /// Swings, and freezes as the blow lands.
    void CutAttackTapBattle();
    void AttackTapBattle();
    void HitTapBattle();
    /// Five seconds of blows and taunts.
    void AttackCutScene();
    /// The last `loop` seconds of those five.
    Routine LoopAttackInCutScene(int loop);
    void BloodCutScene();
    void DieCutScene();

protected:
    void OnStarted() override;
    virtual const char* AttackAnimation() const;
    virtual void OnAnimComplete(const TrackEntry& entry);

private:
    Routine IDie(std::string animAttack);

    Handle<Rig> _figure;
    Handle<Node> _effectBlood;
    RoutineHandle _blood;
    State _state = State::Idle;
    bool _isBoss = false;
};

} // namespace vex
