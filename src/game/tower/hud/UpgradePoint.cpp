/*
 * Carries a copy of the button's sword to the hero and then multiplies the power. Input is locked
 * before the flight begins and is not unlocked here, so the callback at the end has to see to
 * that.
 */
#include "game/tower/hud/UpgradePoint.h"

#include "engine/animation/Tween.h"
#include "engine/render/Image.h"
#include "game/hubs/GameController.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

constexpr int kRatio = 2;
constexpr float kSwellSeconds = 0.2f;

} // namespace

VEX_COMPONENT(UpgradePoint);

void UpgradePoint::Describe(Fields& fields) {
    fields("objectSword", _objectSword);
    fields("posCenter", _posCenter);
}

void UpgradePoint::MoveToTarget(const Image& icon, Callback landed) {
    THGamePlayScene::s_lockInput = true;
    _objectSword->sprite = icon.sprite;
    _objectSword->Self().SetPosition(icon.Position());
    _objectSword->SetActive(true);
    StartRoutine(Fly(std::move(landed)));
}

Routine UpgradePoint::Fly(Callback landed) {
    Node& sword = _objectSword->Self();
    Tween::Scale(sword, 1.5f, 0.5f).SetDelay(0.5f).SetEase(Ease::InBack);
    Tween::Move(sword, _posCenter->Position(), 1).SetEase(Ease::InBack);
    // The swelling and the first leg both end after 1 s, which leaves the sword at rest for half a
    // second.
    co_await Seconds(1.5f);
    // The hero's position is read only now, when the second leg starts.
    Tween::Move(sword, THGamePlayScene::s_player->Position() + Vec2{0, 0.5f}, 1);
    co_await Seconds(1);
    sword.SetActive(false);
    // Awaited, so that the callback runs after the hero has swelled and settled.
    co_await Empower();
    landed();
}

Routine UpgradePoint::Empower() {
    BluePlayer& hero = *THGamePlayScene::s_player;
    GameController::UpgradePoint(kRatio);
    hero.Heal(0, "");
    // Factors of the hero's base scale: a base of 0.5 swells to 0.55 and returns to 0.5.
    for (const float swell : {1.1f, 1.f}) {
        Tween::Scale(hero.Self(), swell * hero.ScaleBase(), kSwellSeconds).SetEase(Ease::OutBack);
        co_await Seconds(kSwellSeconds);
    }
}

} // namespace vex
