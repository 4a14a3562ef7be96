/*
 * Carries a shot from launch to its end, through the physics body's triggers and a check in each
 * frame. Derived classes call `Launch`, steer or end the flight in `Fly`, and finish in `OnHit`. A
 * freeze halts both the body and the count of flight time.
 */
#include "game/battle/projectiles/Projectile.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "game/battle/BattleField.h"
#include "game/battle/effects/Strike.h"
#include "game/battle/unit/Unit.h"
#include "game/hubs/GameController.h"

namespace vex {
namespace {

/// A shot that has neither hit nor landed by then has left the field.
constexpr float kLongestFlight = 4;

} // namespace

void Projectile::Describe(Fields& fields) {
    fields("audio", _audio);
}

void Projectile::OnCreated() {
    _rigidbody = &Self().Require<Body>();
    Listen(GameController::onFreezeBattle, [this] { SetFrozen(true); });
    Listen(GameController::onUnFreezeBattle, [this] { SetFrozen(false); });
}

void Projectile::Launch(Unit& target, int damage, Vec2 velocity, bool isUnique) {
    _target = &target;
    // Team and position are copied, since the target may be gone before the flight ends.
    _targetTeam = target.GetTeam();
    _targetPosition = target.Position();
    _startPosition = Position();
    _damage = damage;
    _isUnique = isUnique;
    _isFlying = true;
    _rigidbody->velocity = velocity;
}

void Projectile::Stop() {
    _isFlying = false;
    _rigidbody->SetEnabled(false);
    Self().Require<Collider>().SetEnabled(false);
    SetEnabled(false);
}

bool Projectile::HasPassedTarget() const {
    // Shot from x 0 at a target at 5, it gives -5 at 6, which is past, and 5 at 4, which is not.
    // Shot from the target's own x it gives 0 throughout, and never counts as past.
    return (_startPosition.x - _targetPosition.x) * (Position().x - _targetPosition.x) < 0;
}

void Projectile::OnUpdate() {
    if (!_isFlying || _isFreeze)
        return;
    _flightSeconds += Time::Delta();
    if (_flightSeconds > kLongestFlight)
        Self().Destroy();
    else
        Fly();
}

void Projectile::OnTriggerEnter(Collider& other) {
    Unit* unit = BodyOwner(other);
    if (!_isFlying || _isFreeze || !unit)
        return;
    if (_isUnique ? unit != _target : unit->GetTeam() != _targetTeam)
        return;
    // Stopping first keeps a second collider touched at the same moment from being hit too. A dead
    // unit also stops the shot, but takes no damage.
    Stop();
    if (!unit->IsDead())
        unit->GetDamage(_damage);
    // The higher the value, the fewer hits are heard.
    if (_audio && Random::Looks().Value() >= BattleField::Instance->playSoundProb)
        _audio->PlayOneShot();
    OnHit(*unit);
}

void Projectile::SetFrozen(bool frozen) {
    _isFreeze = frozen;
    _rigidbody->simulated = !frozen;
}

} // namespace vex
