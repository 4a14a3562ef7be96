#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/RunValue.h"

namespace vex {

class Castle;

/// The hub between the tower's stories and its board.
class CutSceneController {
public:
    /// Whether the fight in the boss girl's castle is being played.
    static inline bool& isAttackLevelCutScene = RunValue(false);

    /// That fight was won, lost, or refused.
    static inline Event<> onHeroAttackBossGirl;
    static inline Event<> onLoseAttackBossGirl;
    static inline Event<> onKickHero;
    /// A story hands its own castles to the scene, to be attacked.
    static inline Event<const std::vector<Handle<Castle>>&> onUpdateRedCastle;
    /// Her story's red warning, on or off. Nothing in the game raises it yet.
    static inline Event<bool> onBloodMaskBossGirl;
    /// The win screen starts the progress towards her skin.
    static inline Event<> onLoadAnimProcessCollectionGirl;

    static void HeroAttackBossGirl() { onHeroAttackBossGirl.Raise(); }
    static void LoseAttackBossGirl() { onLoseAttackBossGirl.Raise(); }
    static void KickHero() { onKickHero.Raise(); }
    static void UpdateRedCastle(const std::vector<Handle<Castle>>& castles) {
        onUpdateRedCastle.Raise(castles);
    }
    static void BloodMaskBossGirl(bool active) { onBloodMaskBossGirl.Raise(active); }
    static void LoadAnimProcessCollectionGirl() { onLoadAnimProcessCollectionGirl.Raise(); }
};

} // namespace vex
