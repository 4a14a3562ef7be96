/*
 * Stages the hero's side of the tap duel. The opening blow is frozen in mid-swing until
 * EnableTapBattle restarts both figures; from then on the duel's events drive poses and blood,
 * until a win leads into the ordinary Attack or a loss into the hero's collapse.
 */
#include "engine/animation/Rig.h"
#include "game/config/names/Animations.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/Feedback.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/duel/TapBattleController.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {

using namespace GameConstant;

bool BluePlayer::IsDuelDue() {
    return TowerModel::useBossTap && EnemyPool::IsFinalBoss() &&
           !TapBattleController::completeActionBattle;
}

void BluePlayer::ActionTapBattle() {
    RedEnemy& boss = Opponent();
    TapBattleController::ZoomToTarget();
    TapBattleController::ReferenceTapBattle(this, &boss);
    TapBattleController::InitTapBattle();
    boss.CutAttackTapBattle();
    _followsAnimations = false;
    PlayAnimation(ANIM_PLAYER_ATTACK);
    After(0.24f, [this] { _figure->timeScale = 0; });
    Self().SetAnchoredPosition(Self().AnchoredPosition() - Vec2{150, 0});
    boss.Self().SetAnchoredPosition(boss.Self().AnchoredPosition() - Vec2{50, 0});
}

void BluePlayer::EnableTapBattle() {
    _figure->timeScale = Opponent().Figure().timeScale = 1;
    _followsAnimations = true;
}

void BluePlayer::AttackTapBattle() {
    _state = State::Attacking;
    PlayAnimation(ANIM_PLAYER_ATTACK);
}

void BluePlayer::HitTapBattle() {
    PlayAnimation(ANIM_PLAYER_HIT);
}

void BluePlayer::BloodTapBattle() {
    // A new strike replaces blood still pending from the last, which matters when strikes come
    // less than 0.7 seconds apart.
    _blood.Stop();
    _blood = After(0.7f, [this] { Feedback::Restart(*_effectBlood); });
}

void BluePlayer::WinTapBattle() {
    _blood.Stop();
    StartRoutine(Attack());
}

void BluePlayer::DieTapBattle() {
    _blood.Stop();
    Feedback::Restart(*_effectBlood);
    Collapse();
    Opponent().Win();
    // Die() would report the death at once; here the report waits for a quarter of a second.
    After(0.25f, ReportDeath);
}

} // namespace vex
