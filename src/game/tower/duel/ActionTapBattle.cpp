/*
 * Runs the boss duel as a tug-of-war over one fill value between 0 and 1. The hero hands over both
 * fighters and then opens the panel; a press on the prompt starts the boss's repeating strikes,
 * while taps arrive from outside through the same step event. The step that reaches an end raises
 * a win or a failure and then the finish, which stops the rhythm and slides the panel away.
 */
#include "game/tower/duel/ActionTapBattle.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "game/common/AudioManager.h"
#include "game/tower/duel/TapBattleController.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {
namespace {

using Duel = TapBattleController;

constexpr float kStrikeAmount = -0.05f;
/// The share of the boss's period after which its blow lands.
constexpr float kFlinchShare = 0.7f;
constexpr float kSlideSeconds = 0.5f;

} // namespace

VEX_COMPONENT(ActionTapBattle);

void ActionTapBattle::Describe(Fields& fields) {
    fields("timeBossAttack", _timeBossAttack);
    fields("duration", _duration);
    fields("objectBattle", _objectBattle);
    fields("barHero", _barHero);
    fields("iconBattle", _iconBattle);
    fields("tapToAttack", _tapToAttack);
    fields("inputTapBattle", _inputTapBattle);
    fields.Handler("TapToAttackOnclick", this, &ActionTapBattle::TapToAttackOnclick);
}

void ActionTapBattle::OnCreated() {
    // The flag is static and outlives the panel; while it is true, BluePlayer::IsDuelDue refuses a
    // duel.
    Duel::completeActionBattle = false;
    Listen(Duel::onReferenceAttackTapBattle, [this](BluePlayer* player, RedEnemy* enemi) {
        _player = player;
        _enemi = enemi;
    });
    Listen(Duel::onInitTapBattle, &ActionTapBattle::OnInit);
    Listen(Duel::onTapToAttackTapBattle, [this] { _player->EnableTapBattle(); });
    Listen(Duel::onUpdateAmountTapBattle, &ActionTapBattle::OnUpdateAmountTapBattle);
    Listen(Duel::onWinTapBattle, [this] { _player->WinTapBattle(); });
    Listen(Duel::onFailTapBattle, [this] { _player->DieTapBattle(); });
    Listen(Duel::onFinishTapBattle, &ActionTapBattle::OnFinishTapBattle);
}

void ActionTapBattle::OnInit() {
    Duel::timeAttack = 0;
    _barHero->fill = _fillValue;
    _objectBattle->SetActive(true);
    Tween::MoveAnchoredY(_objectBattle, -_objectBattle->AnchoredPosition().y, kSlideSeconds).From();
    StartRoutine(Prompt());
    Duel::ShakeTapBattle();
}

Routine ActionTapBattle::Prompt() {
    _tapToAttack->SetActive(true);
    Tween::Fade(_tapToAttack, 0.4f, 1);
    co_await Seconds(1);
    _tapToAttack->Self().Require<Button>().SetEnabled(true);
}

void ActionTapBattle::TapToAttackOnclick() {
    AudioManager::Click();
    Duel::TapToAttack();
    Duel::StopShakeTapBattle();
    _inputTapBattle->SetActive(true);
    _tapToAttack->SetActive(false);
    StartRoutine(BossRhythm());
}

Routine ActionTapBattle::BossRhythm() {
    while (true) {
        _enemi->AttackTapBattle();
        co_await Seconds(kFlinchShare * _timeBossAttack);
        // The flinch spends the same turn as a tap, so it is skipped just after one and holds off
        // taps itself. With a period of 1 it falls at 0.7 and the blow at 1.
        if (Duel::TakeTurn())
            _player->HitTapBattle();
        co_await Seconds((1 - kFlinchShare) * _timeBossAttack);
        Duel::UpdateAmountTapBattle(kStrikeAmount);
        // The step above may have ended the duel from inside this routine; going on would play a
        // blow over the ending.
        if (Duel::completeActionBattle)
            co_return;
        _player->AttackTapBattle();
        _enemi->HitTapBattle();
    }
}

void ActionTapBattle::OnUpdateAmountTapBattle(float amount) {
    // The clamp makes both ends exact, as the comparisons below need. From 0.5, seven unanswered
    // taps of 0.075 add 0.525 and land on 1.
    _fillValue = std::clamp(_fillValue + amount, 0.f, 1.f);
    if (amount > 0)
        _enemi->HitTapBattle();
    else
        _player->BloodTapBattle();

    // Old tweens go first, or two would drive the same bar. The new ones aim at the stored value,
    // so cutting one short loses nothing.
    Tween::KillAll(_barHero);
    Tween::KillAll(_iconBattle);
    Tween::Fill(_barHero, _fillValue, _duration).SetEase(Ease::Linear);
    Tween::MoveAnchoredX(_iconBattle, (_fillValue - 0.5f) * _barHero->Self().Size().x, _duration)
        .SetEase(Ease::Linear);

    if (_fillValue > 0 && _fillValue < 1)
        return;
    // Set before the events below, so whatever they trigger already finds the duel over.
    Duel::completeActionBattle = true;
    if (_fillValue == 1)
        Duel::WinTapBattle();
    else
        Duel::FailTapBattle();
    Duel::FinishTapBattle();
}

void ActionTapBattle::OnFinishTapBattle() {
    StopAllRoutines();
    _inputTapBattle->SetActive(false);
    Tween::MoveAnchoredY(_objectBattle, -_objectBattle->AnchoredPosition().y, kSlideSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([this] { _objectBattle->SetActive(false); });
}

} // namespace vex
