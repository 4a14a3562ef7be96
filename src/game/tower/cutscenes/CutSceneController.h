#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace vex {

class Castle;

/// The hub between the tower's stories and its board.
class CutSceneController {
public:
    /// Whether the fight in the boss girl's castle is being played.
    static inline bool isAttackLevelCutScene = false;

    /// That fight was won, or lost.
    static inline Event<> onHeroAttackBossGirl;
    static inline Event<> onLoseAttackBossGirl;
    /// A story hands its own castles to the scene, to be attacked.
    static inline Event<const std::vector<Handle<Castle>>&> onUpdateRedCastle;

    static void HeroAttackBossGirl() { onHeroAttackBossGirl.Raise(); }
    static void LoseAttackBossGirl() { onLoseAttackBossGirl.Raise(); }
};

} // namespace vex
