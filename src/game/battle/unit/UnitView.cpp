/*
 * Turns what befalls a unit into pictures and sound, and decides nothing about the fight. Damage
 * and healing take the same path, through the health bar and then a floating number, while damage
 * also flashes the body and plays the hit effect. What is put on screen is remembered in handles
 * and tweens, so that the next hit can replace it and a mark can be taken away again.
 */
#include "game/battle/unit/UnitView.h"

#include "engine/animation/Rig.h"
#include "engine/audio/Audio.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "game/battle/BattleField.h"
#include "game/battle/unit/Stance.h"
#include "game/battle/unit/UnitHealthBar.h"
#include "game/common/FlyTextDamage.h"

#include <fmt/core.h>

namespace vex {

namespace {

constexpr float kFlashSeconds = 0.07f;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kHealColor{0, 1, 0, 1};
/// Damage above this is shown larger and louder in colour.
constexpr int kHeavyDamage = 1000;
constexpr float kHeavyScale = 1.3f;

/// A number starts this far above its own node, which is placed so that it starts overhead.
constexpr Vec2 kNumberLift{0, 1.7f};
/// Where successive numbers drift, so that they do not cover each other.
constexpr std::array<Vec2, 3> kNumberDrifts{{{0, 0.2f}, {-0.55f, -0.2f}, {0.55f, -0.45f}}};
constexpr float kDriftSeconds = 0.25f;
/// The size of numbers in the fullest battles, against that in a skirmish.
constexpr float kCrowdedNumbers = 0.65f;

Color DamageColor(Team team, bool heavy) {
    if (team == Team::Bot)
        return heavy ? kRed : Color{1, 0.2745f, 0.2941f, 1};
    // The side's own blue: a paler one is lost on snow.
    return heavy ? Color{1, 0, 1, 1} : Color{0.239f, 0.545f, 1, 1};
}

} // namespace

VEX_COMPONENT(UnitView);

void UnitView::Describe(Fields& fields) {
    fields("stance", _stance);
    fields("skeleton", _skeleton);
    fields("effectHit", _effectHit);
    fields("effectStun", _effectStun);
    fields("overhead", _overhead);
    fields("healthBar", _healthBar);
    fields("textDamageEffect", _textDamageEffect);
    fields("audioAttack", _audioAttack);
}

void UnitView::OnStarted() {
    // The crowd is measured once, at the start; `ShowNumber` later reads the result back from the
    // stance.
    if (BattleField::Instance)
        _stance->FitCrowd(Count(BattleField::Instance->AllUnits()));
    // A waiting army should not breathe in step.
    const TrackEntry playing = _skeleton->Current();
    // Only the starting animation is shifted. One that an action has already begun must play from
    // its beginning.
    if (playing.Name() == _skeleton->StartingAnimation())
        playing.SetTime(Random::Looks().Value() * playing.Duration());
    // The effect switches itself off when it ends, which is what allows `Flash` to play it again.
    if (_effectHit)
        Listen(_effectHit->onComplete, [this](const TrackEntry&) { _effectHit->SetActive(false); });
}

void UnitView::ShowSide(Team team) {
    if (_healthBar)
        _healthBar->SetColor(team);
    // A second mirroring undoes that of the body, so text and bar stay readable: -1 times -1 is 1.
    _overhead->SetScale({team == Team::Bot ? -1 : 1, 1});
}

void UnitView::TurnAround() {
    const Vec2 scale = Self().Scale() * Vec2(-1, 1);
    Self().SetScale(scale);
    _overhead->SetScale({scale.x < 0 ? -1 : 1, 1});
}

void UnitView::ShowDamage(int damage, float share, Team team) {
    ShowHealth(share);
    Flash();
    // Exactly 1000 is still an ordinary hit; 1001 is heavy.
    const bool heavy = damage > kHeavyDamage;
    ShowNumber(fmt::format("-{}", damage), DamageColor(team, heavy), heavy ? kHeavyScale : 1);
}

void UnitView::ShowHeal(int health, float share) {
    ShowHealth(share);
    ShowNumber(fmt::format("+{}", health), kHealColor, 1);
}

void UnitView::ShowHealth(float share) {
    if (_healthBar)
        _healthBar->UpdateHp(share);
}

void UnitView::ShowNumber(const std::string& text, Color color, float scale) {
    if (!_textDamageEffect)
        return;
    auto& number =
        _textDamageEffect.InstantiateAt<FlyTextDamage>(_overhead->Position() - kNumberLift);
    Node& node = number.Self();
    node.SetScale(node.Scale() * scale);
    // Blends with the crowding: 0 leaves the size alone, 0.5 gives 0.825 of it and 1 gives 0.65.
    node.GetInChildren<Label>()->size *= std::lerp(1.0f, kCrowdedNumbers, _stance->Crowding());
    number.Init(color, text);

    // The counter runs through ways 0, 1, 2 and back to 0, so the fourth number removes the first.
    // At most three of a unit's numbers are kept at once.
    const std::size_t way = _nextNumber++ % _numbers.size();
    Tween::Move(node, node.Position() + kNumberDrifts[way], kDriftSeconds);
    if (Node* last = std::exchange(_numbers[way], &node))
        last->Destroy();
}

void UnitView::Flash() {
    _skeleton->SetColor(kRed);
    // Without this, the timer of an earlier hit would end the new flash too soon: after hits at 0
    // and 0.05 seconds, the body turns white at 0.12 and not at 0.07.
    _flash.Kill();
    _flash = Tween::Delay(this, kFlashSeconds, [this] { _skeleton->SetColor(kWhite); });
    // A hit during the effect leaves it running, so quick hits do not keep throwing it back to its
    // first frame.
    if (_effectHit && !_effectHit->Self().ActiveSelf()) {
        _effectHit->SetActive(true);
        _effectHit->Play("play").SetMixDuration(0);
    }
}

void UnitView::ShowStun(bool stunned) {
    if (_effectStun)
        _effectStun->SetActive(stunned);
}

void UnitView::ShowMark(const Template& mark) {
    _mark = &mark.Instantiate(*_overhead);
}

void UnitView::RemoveMark() {
    if (_mark)
        _mark->Destroy();
}

void UnitView::PlayHitSound() const {
    // One of the sounds is drawn for each hit; a unit without sounds stays silent.
    if (!_audioAttack.empty())
        Audio::PlayOneShot(_audioAttack[Random::Looks().Range(0, Count(_audioAttack))]);
}

} // namespace vex
