/*
 * Plays the bomb animation once his death is complete, and sets off the blast where he lies when
 * that animation ends.
 */
#include "game/battle/troops/Boomer.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "game/battle/effects/Bomb.h"

namespace vex {

namespace {

constexpr int kBlastPercent = 150;

} // namespace

VEX_COMPONENT(Boomer);

void Boomer::Describe(Fields& fields) {
    Troop::Describe(fields);
    fields("effectBombExplode", _effectBombExplode);
}

void Boomer::OnCompleteDead() {
    _skeleton->Play("bomb").OnComplete([this] { Explode(); });
}

void Boomer::Explode() {
    auto& bomb = _effectBombExplode.InstantiateAt<Bomb>(Position());
    // The blast is stronger than his blows: a damage of 40 makes 60.
    bomb.Init(Percent(_damage, kBlastPercent), _team, *this);
}

} // namespace vex
