#include "game/battle/heroes/Blaze.h"

#include "game/battle/skills/BlazeSkill.h"

namespace vex {

namespace {

/// To his right, whichever way he faces.
constexpr Vec2 kWaveOffset{0.5f, 0};
constexpr float kWaveSpeed = 5;

} // namespace

VEX_COMPONENT(Blaze);

void Blaze::Skill() {
    auto& wave = CreateSkill(Position() + kWaveOffset).Require<BlazeSkill>();
    wave.Init(Facing(), kWaveSpeed, _damage, _team);
}

} // namespace vex
