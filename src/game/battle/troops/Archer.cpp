#include "game/battle/troops/Archer.h"

#include "engine/animation/Rig.h"
#include "engine/core/Random.h"
#include "game/battle/BattleField.h"
#include "game/config/GameConstant.h"

#include <algorithm>

namespace vex {

namespace {

constexpr int kVolleyArrows = 5;
constexpr float kStepChance = 0.3f;
constexpr float kStepLength = 0.5f;
constexpr std::array<Vec2, 4> kStepDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

} // namespace

VEX_COMPONENT(Archer);

void Archer::Describe(Fields& fields) {
    RangedTroop::Describe(fields);
    fields("arrowBlue", _arrowBlue);
    fields("arrowRed", _arrowRed);
    fields("shotPoint", _shotPoint);
    fields("shotPoint5Arrows", _shotPoint5Arrows);
}

void Archer::LandAttack(const std::string& animation) {
    PlaySoundAttack();
    if (animation == GameConstant::ANIM_UNIT_SKILL_1) {
        Shoot5Arrows();
        ShowWeapon();
    } else if (Unit* target = _target.Living()) {
        ShootArrow(*target, *_shotPoint, _damage);
    }
}

void Archer::ShootArrow(Unit& target, const Node& shotPoint, int damage) const {
    Lob(_team == Team::Player ? _arrowBlue : _arrowRed, shotPoint, target, damage);
}

void Archer::Shoot5Arrows() {
    PlaySoundSkill();
    for (Unit* enemy : BattleField::Instance->FindRandomTargetsInfrontOfFace(*this, kVolleyArrows))
        ShootArrow(*enemy, *_shotPoint5Arrows, _damage / 2);
}

Routine Archer::IOnCompleteAttack() {
    const float stepSeconds = RandomMove();
    co_await Seconds(std::max(_attackDelay - stepSeconds, 0.0f));
    DecideAfterAttack();
}

float Archer::RandomMove() {
    if (Random::Value() >= kStepChance) {
        _skeleton->Play(_animIdle, true);
        return 0;
    }
    Vec2 goal = Position() + Random::Pick(kStepDirections) * kStepLength;
    goal.y = std::clamp(goal.y, GameConstant::MAP_BOUNDARY_Y_MIN, GameConstant::MAP_BOUNDARY_Y_MAX);
    const float seconds = kStepLength / _realSpeed;
    const TrackEntry run = _skeleton->Play(_animMove, true);
    _tweener = Tween::Move(Self(), goal, seconds).SetEase(Ease::Linear).OnComplete([this, run] {
        // Anything begun meanwhile must play to its end, or the fight loop would never go on.
        if (_skeleton->Current() == run)
            _skeleton->Play(_animIdle, true);
    });
    return seconds;
}

} // namespace vex
