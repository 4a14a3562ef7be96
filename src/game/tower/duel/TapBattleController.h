#pragma once

#include "engine/core/Event.h"
#include "engine/core/RunValue.h"

namespace vex {

class BluePlayer;
class RedEnemy;

/// The hub of the tap duel, an optional finale against a level's last boss.
class TapBattleController {
public:
    /// The game time before which taps are ignored.
    static inline double& timeAttack = RunValue(0);
    /// A scene has one duel at most.
    static inline bool& completeActionBattle = RunValue(false);

    static inline Event<> onZoomToTarget;
    static inline Event<BluePlayer*, RedEnemy*> onReferenceAttackTapBattle;
    static inline Event<> onInitTapBattle;
    static inline Event<> onShakeTapBattle;
    static inline Event<> onStopShakeTapBattle;
    /// The player has taken up the challenge.
    static inline Event<> onTapToAttackTapBattle;
    /// A step of the bar, positive for the hero.
    static inline Event<float> onUpdateAmountTapBattle;
    static inline Event<> onWinTapBattle;
    static inline Event<> onFailTapBattle;
    /// Follows either ending.
    static inline Event<> onFinishTapBattle;

    static void ZoomToTarget() { onZoomToTarget.Raise(); }
    static void ReferenceTapBattle(BluePlayer* player, RedEnemy* enemi) {
        onReferenceAttackTapBattle.Raise(player, enemi);
    }
    static void InitTapBattle() { onInitTapBattle.Raise(); }
    static void ShakeTapBattle() { onShakeTapBattle.Raise(); }
    static void StopShakeTapBattle() { onStopShakeTapBattle.Raise(); }
    static void TapToAttack() { onTapToAttackTapBattle.Raise(); }
    static void UpdateAmountTapBattle(float amount) { onUpdateAmountTapBattle.Raise(amount); }
    static void WinTapBattle() { onWinTapBattle.Raise(); }
    static void FailTapBattle() { onFailTapBattle.Raise(); }
    static void FinishTapBattle() { onFinishTapBattle.Raise(); }

    /// False when the hero's last tap or flinch was too recent; otherwise the wait starts anew.
    static bool TakeTurn();
};

} // namespace vex
