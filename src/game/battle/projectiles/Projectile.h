#pragma once

#include "engine/physics/Collider.h"
#include "game/config/Enums.h"

namespace vex {

class AudioSource;
class Body;
class Unit;

/// Something shot at a fighter. It hits once at most, hangs in the air while the battle is frozen,
/// and outlives its shooter and its target. Its node has a `Body` and a `Collider`.
class Projectile : public Component, public TriggerHandler {
public:
    void Describe(Fields& fields) override;

    /// False once it has hit or missed.
    bool IsFlying() const { return _isFlying; }

protected:
    /// Unless `isUnique`, anyone of the target's side can be hit.
    void Launch(Unit& target, int damage, Vec2 velocity, bool isUnique);
    /// Ends the flight where it is. It touches nothing any more.
    void Stop();
    /// Whether it is beyond the x at which its target stood when it was shot.
    bool HasPassedTarget() const;

    /// Every frame of its flight that is not frozen.
    virtual void Fly() = 0;
    /// After it has stopped at `unit`, dealt its damage and made its sound.
    virtual void OnHit(Unit& unit) = 0;

    void OnCreated() override;

    Handle<Body> _rigidbody;
    int _damage = 0;
    Team _targetTeam = Team::Player;
    Vec2 _targetPosition{};

private:
    void OnUpdate() final;
    void OnTriggerEnter(Collider& other) final;
    void SetFrozen(bool frozen);

    Handle<AudioSource> _audio;
    Handle<Unit> _target;
    Vec2 _startPosition{};
    float _flightSeconds = 0;
    bool _isUnique = false;
    bool _isFlying = false;
    bool _isFreeze = false;
};

} // namespace vex
