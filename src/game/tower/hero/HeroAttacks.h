#pragma once

#include "game/config/names/Animations.h"

#include <array>

namespace vex {

/// The animations from which the hero draws one for each fight.
inline constexpr std::array kHeroAttacks{
    GameConstant::ANIM_PLAYER_ATTACK,   GameConstant::ANIM_PLAYER_ATTACK_4,
    GameConstant::ANIM_PLAYER_ATTACK_5, GameConstant::ANIM_PLAYER_ATTACK_6,
    GameConstant::ANIM_PLAYER_ATTACK_7, GameConstant::ANIM_PLAYER_ATTACK_8,
    GameConstant::ANIM_PLAYER_ATTACK_9, GameConstant::ANIM_PLAYER_ATTACK_10};

} // namespace vex
