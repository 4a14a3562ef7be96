/*
 * Takes a hero from its config into battle and times its blows. An attack or a skill starts a
 * routine that waits out a wind-up and then calls `Hit` or `Skill`, which subclasses fill in;
 * animation events reach `HitOnEvent` instead. `InitFromConfig` must come before any fighting,
 * because `_config` is read for skill damage and for wind-ups that follow the animation.
 */
#include "game/battle/heroes/Hero.h"

#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "game/battle/BattleField.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"

namespace vex {

int Hero::UnlockedLevel(HeroClass heroClass) {
    // A hero without an entry counts as level 1.
    return MainModel::heroUnlocked.Get(ToString(heroClass), 1);
}

Hero& Hero::Enlist(HeroClass heroClass, Vec2 position, Node& parent) {
    const HeroConfig& config = MainModel::heroConfig.GetHero(heroClass);
    auto& hero = Template::Load(config.ingameTemplate).InstantiateAt<Hero>(position, &parent);
    // The stats are set before the field gets the hero.
    hero.InitFromConfig();
    BattleField::Instance->AddHero(hero, Team::Player);
    return hero;
}

void Hero::Describe(Fields& fields) {
    Unit::Describe(fields);
    fields("heroClass", _heroClass);
    fields("hitDelay", _hitDelay);
    fields("skillDelay", _skillDelay);
    fields("followsAnimation", _followsAnimation);
    fields("animSkill", _animSkill);
    fields("audioSkill", _audioSkill);
    fields("skill", _skill);
}

void Hero::OnCreated() {
    Unit::OnCreated();
    _animDie = "death";
    Listen(GameController::useSkillHero, &Hero::UseSkill);
}

void Hero::InitFromConfig() {
    _config = &MainModel::heroConfig.GetHero(_heroClass);
    const HeroStat stat = _config->GetStat(UnlockedLevel(_heroClass));
    Init(Team::Player, 0, stat.health, stat.damage, 0, _config->rarity);
    _speed = _config->speed;
    SetAnimationSpeed(_config->animSpeed);
}

void Hero::Retry(int damage, int hp) {
    // Scales the current values, so repeated calls compound: 100 at 150 percent gives 150, then
    // 225.
    _damage = Percent(_damage, damage);
    _health = Percent(_health, hp);
}

void Hero::Die() {
    // Keeps a second call from announcing the death again.
    if (IsDead())
        return;
    Unit::Die();
    GameController::HeroDead();
}

bool Hero::IsTargetInRange(Vec2 direction) {
    return IsRangeEnemy() ? IsWithinShot(direction) : Unit::IsTargetInRange(direction);
}

Routine Hero::WindUp(float seconds) {
    if (!_followsAnimation) {
        co_await Seconds(seconds);
        co_return;
    }
    const auto isThawed = [this] { return !_isFreeze; };
    co_await Until(isThawed);
    // At an animation speed of 2, a delay of 0.6 takes 0.3 seconds. A freeze during this wait does
    // not stop the clock, but the check after it holds the blow back until the thaw.
    co_await Seconds(seconds / _config->animSpeed);
    co_await Until(isThawed);
}

void Hero::Attack() {
    Unit::Attack();
    StartRoutine(IDelayAttack());
}

Routine Hero::IDelayAttack() {
    co_await WindUp(_hitDelay);
    // A shooter's animations carry no event that could sound the shot.
    if (IsRangeEnemy())
        PlaySoundAttack();
    Hit();
}

void Hero::HandleAnimationEvent(const TrackEntry& entry, const std::string& event) {
    if (event != GameConstant::EVENT_ANIM_ATTACK)
        return;
    PlaySoundAttack();
    HitOnEvent(entry.Name());
}

void Hero::OnAnimationComplete(const TrackEntry& entry) {
    // The end of the skill animation sends the hero back to `Action`; other animations are left to
    // `Unit`.
    if (entry.Name() == _animSkill)
        Action();
    else
        Unit::OnAnimationComplete(entry);
}

void Hero::OnCompleteAttack() {
    // An attack that ends while a skill is in use must not start the usual follow-up.
    if (!IsUsingSkill())
        Unit::OnCompleteAttack();
}

void Hero::UseSkill() {
    // A hero that follows its animation cannot restart a running skill; others can, and break off
    // the first.
    if (!_isAction || (_followsAnimation && IsUsingSkill()))
        return;
    Interrupt();
    _skeleton->Play(_animSkill);
    _skillRoutine = StartRoutine(ISkill());
}

Routine Hero::ISkill() {
    co_await WindUp(_skillDelay);
    Audio::PlayOneShot(_audioSkill);
    Skill();
}

int Hero::SkillDamage() const {
    // Drops the fraction: 25 damage at a ratio of 1.5 gives 37.
    return Truncate(static_cast<float>(_damage) * _config->skillDamageRatio);
}

Node& Hero::CreateSkill(Vec2 position) const {
    // Placed beside the hero in the tree, so the skill does not move along with the hero's node.
    return _skill.InstantiateAt(position, Self().Parent());
}

} // namespace vex
