/*
 * Keeps the hero's figure, label and size in step with its power. Requests for a pose pass through
 * PlayAnimation, which adds the sound of a blow, and the figure's completion event returns here to
 * pick the pose that follows. Upgrades store the new power first and then animate the label, a
 * step that also checks whether the hero is strong enough for its larger scale.
 */
#include "game/tower/hero/BluePlayer.h"

#include "engine/animation/Rig.h"
#include "game/common/AudioManager.h"
#include "game/common/SkinExtensions.h"
#include "game/config/GameConstant.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/Power.h"
#include "game/tower/board/Castle.h"
#include "game/tower/hero/HeroAttacks.h"
#include "game/tower/hero/PowerLabel.h"
#include "game/tower/occupants/RedEnemy.h"

#include <algorithm>

namespace vex {
namespace {

using namespace GameConstant;

constexpr float kEvolvedScale = 1.2f;

constexpr std::array kSharpPoses{ANIM_PLAYER_HIT, ANIM_PLAYER_WIN_1, ANIM_PLAYER_IDLE};
constexpr std::array kEndInIdle{ANIM_PLAYER_HIT, ANIM_PLAYER_WIN_1,  ANIM_PLAYER_FIGHT,
                                ANIM_PLAYER_RUN, ANIM_PLAYER_FALL_3, ANIM_PLAYER_ATTACK_PIG_2};

bool IsAmong(const std::string& name, const auto& names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsAttack(const std::string& name) {
    return name == ANIM_PLAYER_ATTACK_2 || IsAmong(name, kHeroAttacks);
}

/// Blows start and end without a cross-fade, which would soften them.
void SharpenBlows(Rig& figure) {
    for (const char* pose : kSharpPoses)
        figure.SetMix(pose, pose, 0);
    // Both directions are set, and blow to blow too, since a mix belongs to an ordered pair.
    for (const char* attack : kHeroAttacks) {
        for (const char* pose : kSharpPoses) {
            figure.SetMix(attack, pose, 0);
            figure.SetMix(pose, attack, 0);
        }
        for (const char* next : kHeroAttacks)
            figure.SetMix(attack, next, 0);
    }
}

} // namespace

VEX_COMPONENT(BluePlayer);

void BluePlayer::Describe(Fields& fields) {
    fields("blueCastle", blueCastle);
    fields("figure", _figure);
    fields("textHealth", _textHealth);
    fields("chest", _chest);
    fields("effectWin", _effectWin);
    fields("effectBlood", _effectBlood);
    fields("effectBoost", _effectBoost);
    fields("mainGame", _mainGame);
    fields("skin", _skin);
    fields("moveSpeed", _moveSpeed);
    fields("health", _health);
}

void BluePlayer::OnCreated() {
    SharpenBlows(*_figure);
    Listen(_figure->onComplete, &BluePlayer::OnAnimComplete);
    Listen(_figure->onEvent, &BluePlayer::OnAnimEvent);
    _textHealth->Show(_health);
    _castle = blueCastle;
    Idle();
}

void BluePlayer::SetInfo(const PlayerInfo& info, const std::string& goal) {
    _health = info.point;
    _goal = goal;
    _textHealth->Show(_health);
}

TrackEntry BluePlayer::PlayAnimation(const std::string& name, bool loop) {
    // The sound is named after what follows the first underscore: a pose called x_2 plays
    // "attack-2". Without an underscore find() gives npos, which wraps to 0 when 1 is added, so
    // the whole name is used.
    if (IsAttack(name))
        AudioManager::Instance().Play("attack-" + name.substr(name.find('_') + 1));
    return _figure->Play(name, loop);
}

void BluePlayer::Idle() {
    _state = State::Idle;
    PlayAnimation(ANIM_PLAYER_IDLE, true);
}

void BluePlayer::Win() {
    SetEnabled(false);
    After(0.5f, [this] {
        // Must come before the cheer: ANIM_PLAYER_WIN_1 is in kEndInIdle, so its completion would
        // otherwise drop the hero into idle.
        _followsAnimations = false;
        PlayAnimation(ANIM_PLAYER_WIN_1, true);
        _effectWin->SetActive(true);
        AudioManager::Instance().Play(AUDIO_YES);
    });
}

// Poses change here but _state does not, so a fight in progress still locks input while the figure
// already idles.
void BluePlayer::OnAnimComplete(const TrackEntry& entry) {
    if (!_followsAnimations)
        return;
    const std::string& name = entry.Name();
    if (IsAttack(name) || IsAmong(name, kEndInIdle))
        PlayAnimation(ANIM_PLAYER_IDLE, true);
    else if (name == ANIM_PLAYER_FALL_1)
        PlayAnimation(ANIM_PLAYER_FALL_2, true);
    else if (name == ANIM_PLAYER_DEAD)
        SetActive(false);
}

void BluePlayer::OnAnimEvent(const TrackEntry&, const std::string& name) {
    auto* enemy = dynamic_cast<RedEnemy*>(_target.Get());
    if (enemy && name == EVENT_ANIM_ATTACK)
        enemy->PlayAnimBloodEffect();
}

void BluePlayer::ChangeWeapon(int weaponIndex) {
    if (const std::string sword = "sword_" + std::to_string(weaponIndex);
        _figure->Data().HasSkin(sword))
        SkinExtensions::SetMixSkin(*_figure, _skin, sword);
}

void BluePlayer::UpgradePoint(int ratio) {
    _health = Power::Gain(_health, ratio, "x");
    AnimTextHealth();
}

void BluePlayer::UpgradeChooseWeapon(int point) {
    // Heal leaves the label alone, so it is animated afterwards.
    Heal(point, "+");
    AnimTextHealth();
}

void BluePlayer::AnimTextHealth() {
    _textHealth->Animate(_health);
    HeroEvolution();
}

void BluePlayer::HeroEvolution() {
    const int threshold = TowerModel::pointToScaleHero;
    // A threshold of 0 turns growth off. At 100, a power of 99 leaves the scale alone and 100
    // raises it from 0.75 to 1.2; a later loss does not shrink it. The equality test is exact
    // because the scale is assigned from the same constant.
    if (threshold == 0 || _health < threshold || _scaleBase == kEvolvedScale)
        return;
    _scaleBase = kEvolvedScale;
    Self().SetScale(_scaleBase);
}

} // namespace vex
