#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/battle/unit/UnitRef.h"

namespace vex {

class ObjectKey;
class Rig;
class Stance;
class Template;
class TrackEntry;
class UnitView;

/// A fighter, which runs by itself from the battle's start: it finds a target, walks up to it,
/// attacks, lands the hit on the animation's "attack" event and decides again. Troops, heroes and
/// bosses override single steps of that loop.
///
/// Its template builds on "units/fighter". It stands with its feet on its node, and faces right
/// while the node's x scale is positive.
class Unit : public Component {
public:
    /// From this reach on a unit counts as ranged.
    static constexpr float kRangedReach = 3;

    /// How many attackers of each kind have chosen this unit. Only their deaths lower them.
    int enemyMeleeCount = 0;
    int enemyRangeCount = 0;

    void Describe(Fields& fields) override;

    /// Once, before the unit joins the battle field.
    virtual void Init(Team team, int row, int health, int damage, int level, Rarity rarity);
    /// Makes it the carrier of the level's key, which it drops when it dies.
    void AddKey();
    /// Where its figure is seen; effects that it wears go on that node.
    Stance& GetStance() const;
    /// Its rank in the drawing order.
    void SetLayer(int layer) { Self().order = layer; }

    /// Ignored when it is out of health or immortal, and once the battle has ended.
    virtual void GetDamage(int damage);
    virtual void GetHealed(int health);
    /// Slows multiply, and the first to end restores the full speed. A freeze holds them.
    virtual void GetSlow(int slowPercentage, float duration);
    /// Restarts the timer, which runs through freezes, stuns and skills.
    virtual void BecomeImmortal(float duration);
    virtual void Stun(float duration);
    virtual void LaunchIntoTheAir(float height, float speed);
    /// Takes it out of the fight at once, and off the field after its death animation.
    virtual void Die();
    /// Takes it off the field and destroys it. Doing so twice is harmless.
    void Remove();

    Team GetTeam() const { return _team; }
    UnitClass GetUnitClass() const { return _unitClass; }
    Rarity GetRarity() const { return _rarity; }
    UnitState GetState() const { return _state; }
    int GetHealth() const { return _health; }
    int BaseHealth() const { return _baseHealth; }
    int Damage() const { return _damage; }
    int Level() const { return _level; }
    int Row() const { return _row; }
    bool IsDead() const { return _state == UnitState::Dead; }
    bool IsImmortal() const { return _isImmortal || _immortalRoutine.IsRunning(); }
    bool IsHaveKey() const { return _objectKey != nullptr; }
    bool IsRangeEnemy() const { return _attackRangeMax >= kRangedReach; }
    /// A unit has room for as many attackers of each kind as its level.
    bool IsFullEnemyMelee() const { return enemyMeleeCount >= _level; }
    bool IsFullEnemyRange() const { return enemyRangeCount >= _level; }
    /// 1 while it faces right, -1 while it faces left.
    float Facing() const { return Self().Scale().x < 0 ? -1 : 1; }

protected:
    /// An override of any of these calls this one's first.
    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    /// The last step of `Init`: puts on the rig and the skin of its side and level.
    virtual void Dress();
    /// Changes to the class's rig in that skin line, if it has one.
    void WearSkinLine(SkinType skinType);

    // The battle's events. A class name is that of the troop whose team skill it is.

    virtual void OnReady();
    virtual void OnEnd();
    virtual void DoSkillTeamate(const std::string& unitClass);
    virtual void ExpireSkillTeamate(const std::string& /*unitClass*/) {}
    virtual void CooldownSkillComplete(const std::string& unitClass);
    /// Whether it is a living troop of the player, and of that class.
    bool AnswersTeamSkill(const std::string& unitClass) const;

    // The fight loop. A direction is the way from the unit to its target.

    /// Looks for a target and engages it.
    virtual void Action();
    virtual void FindTarget();
    /// Chance decides at the edge of its reach, anew for each call.
    virtual bool IsTargetInRange(Vec2 direction);
    virtual void Idle();
    /// Hesitates for a moment, and then runs `Chase`.
    virtual Routine Move();
    virtual void Attack();
    virtual void HandleAnimationEvent(const TrackEntry& entry, const std::string& event);
    virtual void OnAnimationComplete(const TrackEntry& entry);
    virtual void OnCompleteAttack();
    /// The pause after an attack, and then `DecideAfterAttack`.
    virtual Routine IOnCompleteAttack();
    virtual void OnCompleteSkill() {}
    virtual void OnCompleteDead() { Remove(); }
    virtual void PlaySoundAttack();
    /// Carries on when a stun has run out.
    virtual void OnStunOver();
    /// Ends whatever it is doing: every routine but the lasting ones, and a stun's effect.
    /// Call this in place of `StopAllRoutines`.
    virtual void Interrupt();

    /// Attacks the target if it is in range, else starts `Move`.
    void Engage();
    void DecideAfterAttack();
    /// Walks at `_realSpeed` until the target is in range or dead.
    Routine Chase();
    /// Deals `_damage` to the target, if it lives.
    void HitTarget();
    Vec2 ToTarget() const { return _target.Position() - Position(); }
    bool IsAttackName(std::string_view animation) const;

    /// The part of dying that the battle field does not hear of.
    void Collapse();

    /// Whether it has less than half of its full health left.
    virtual bool IsWounded() const;
    /// Puts on the wounded overlay while `IsWounded`, and takes it off once healed.
    void ShowWounds();

    // Ways of fighting that some troops and heroes share.

    /// A shooter's reach, in any direction. It falls short by up to 1, by chance, so that a line
    /// of them does not stop as one.
    bool IsWithinShot(Vec2 direction) const;
    /// Its target, or a new one if that has died. Null when no enemy is left.
    Unit* RenewTarget();
    /// Shoots a new `LobbedProjectile` from `shotPoint`, and gives its node.
    Node& Lob(const Template& projectile, const Node& shotPoint, Unit& target, int damage) const;
    /// An archer's `IOnCompleteAttack`, who now and then steps aside in the pause.
    Routine PauseWithSideStep();
    /// Counts it among the close attackers of `target` each time, even if it already was one.
    void Claim(Unit* target);
    /// Claims the rearmost enemy or, in a boss fight, the nearest.
    void FindFurthestTarget();
    /// The place beside its target, on the side away from the centre line.
    Vec2 BehindTarget() const;

    /// Starts a routine that outlasts `Interrupt`. Only death and the battle's end stop it.
    RoutineHandle StartLasting(Routine routine);
    /// Waits in steps of 0.1 s, of which those that end in a freeze do not count.
    Routine Countdown(float seconds);
    /// Sets the rig's time scale or, in a freeze, the one that it will go on with.
    void SetAnimationSpeed(float speed);

    // Set by the template.
    float _attackRangeMax = 1.2f;
    float _speed = 1.5f;
    /// Seconds of pause after each attack.
    float _attackDelay = 0;
    UnitClass _unitClass = UnitClass::Null;
    std::vector<std::string> _attackNames{"attack_1"};
    std::string _animIdle = "idle";
    std::string _animMove = "run";
    std::string _animDie = "dead";

    /// Both are there from the unit's creation.
    Handle<UnitView> _view;
    Handle<Rig> _skeleton;

    Team _team = Team::Player;
    int _row = 0;
    int _baseHealth = 0;
    int _health = 0;
    int _damage = 0;
    int _level = 0;
    Rarity _rarity = Rarity::Common;
    /// `_speed`, less the slows.
    float _realSpeed = 0;

    UnitRef _target;
    UnitState _state = UnitState::Idle;
    /// Whether it takes part in the fight.
    bool _isAction = false;
    /// By its class's own doing. `BecomeImmortal` is apart, so that neither ends the other.
    bool _isImmortal = false;
    bool _isFreeze = false;
    RoutineHandle _moveRoutine;
    /// A step of the class's own, which death kills.
    Tween _tweener;

private:
    friend class UnitRef;

    void OnUpdate() final;
    void Freeze();
    void UnFreeze();
    void StopEverything();
    void DropKey();
    /// The target's count of attackers of this unit's kind.
    int& CountOn(Unit& target) const;

    /// Stands still or starts a side step, and gives the seconds that this takes.
    float RandomMove();

    Routine IImmortal(float duration);
    Routine DelayForCompleteStun(float duration);
    Routine SlowDuration(float duration);
    Routine ILaunch(float height, float speed);

    std::shared_ptr<UnitRemains> _remains = std::make_shared<UnitRemains>();
    Handle<ObjectKey> _objectKey;
    bool _isFirstTarget = true;
    bool _wounded = false;
    /// The rig's time scale before the freeze.
    float _timeScale = 1;
    std::vector<RoutineHandle> _lastingRoutines;
    RoutineHandle _immortalRoutine;
    Tween _flight;
    float _groundY = 0;
};

} // namespace vex
