/*
 * Breaks the ground in front of him when a strong attack lands, in addition to the ordinary blow.
 */
#include "game/battle/troops/Orc.h"

#include "engine/core/Numbers.h"
#include "game/battle/effects/GroundBroker.h"
#include "game/config/GameConstant.h"

namespace vex {

namespace {

constexpr float kBreakDistance = 1.5f;

} // namespace

VEX_COMPONENT(Orc);

void Orc::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("effectBrokeGround", _effectBrokeGround);
    fields("damageRatioSkill", _damageRatioSkill);
}

void Orc::Attack() {
    AttackInCycle(GameConstant::ANIM_UNIT_SKILL_1);
}

void Orc::LandAttack(const std::string& animation) {
    if (IsStrongAttack()) {
        // The spot lies on the side he faces: from x = 4, a facing of 1 gives 5.5 and one of -1
        // gives 2.5.
        const Vec2 ground = Position() + Vec2(Facing() * kBreakDistance, 0);
        _effectBrokeGround.InstantiateAt<GroundBroker>(ground).Init(
            Percent(_damage, _damageRatioSkill), _team);
    }
    Troop::LandAttack(animation);
}

} // namespace vex
