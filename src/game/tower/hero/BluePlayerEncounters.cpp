/*
 * Resolves what happens when the hero reaches an occupant. Action picks a routine by the level and
 * the kind of target; fights and pickups then go through FaceArchers, where the castle's living
 * archers answer, and a surviving hero ends in OnPassTarget, which wins the castle, runs on to a
 * last occupant or frees the input. Fights and volleys are settled in numbers first and shown
 * after the waits. Removing a target empties its slot but keeps _target, which later steps still
 * ask about.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/hubs/GameController.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/Feedback.h"
#include "game/tower/Power.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/KeySpecial.h"
#include "game/tower/board/Slot.h"
#include "game/tower/cutscenes/CutSceneController.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/hero/HeroAttacks.h"
#include "game/tower/hero/PowerLabel.h"
#include "game/tower/occupants/Ally.h"
#include "game/tower/occupants/ArcherEnemy.h"
#include "game/tower/occupants/ObjectTreasure.h"

namespace vex {
namespace {

using namespace GameConstant;

/// From the start of an attack to its first blow.
constexpr float kSwingSeconds = 0.25f;
/// From the drawing of the bows until the slowest arrow has struck.
constexpr float kVolleySeconds = 1.5f;
constexpr float kSweepDistance = 300;

template <class Kind>
bool Is(const Target* target) {
    return dynamic_cast<const Kind*>(target) != nullptr;
}

} // namespace

bool BluePlayer::Sweeps() {
    return TowerModel::IsLevelBonus() && !CutSceneController::isAttackLevelCutScene;
}

void BluePlayer::Action() {
    // The order decides: a sweep comes before the kind of target, and a due duel before the
    // ordinary fight.
    if (Sweeps())
        StartRoutine(AttackOneShot());
    else if (Is<RedEnemy>(_target) && IsDuelDue())
        ActionTapBattle();
    else if (Is<RedEnemy>(_target))
        StartRoutine(Attack());
    else if (Is<MapObject>(_target))
        StartRoutine(PickUpItem());
    else if (Is<Ally>(_target))
        RescueAlly();
    else
        Log::Error("===========Blue player: Target type is not set correctly");
}

RedEnemy& BluePlayer::Opponent() const {
    return _target->Self().Require<RedEnemy>();
}

Routine BluePlayer::Attack() {
    _state = State::Attacking;
    RedEnemy& enemy = Opponent();
    const std::string blow = Random::Pick(kHeroAttacks);
    PlayAnimation(blow);
    enemy.Attack();
    // Kept in a constant because the gain below changes _health; comparing again after the wait
    // would use the raised power.
    const bool wins = Power::Beats(_health, enemy.Point());
    if (wins) {
        _health = Power::Gain(_health, enemy.Point(), "+");
        RemoveTarget();
        AnimTextHealth();
        enemy.BeHit(blow);
    }
    co_await Seconds(kSwingSeconds);
    Feedback::Vibrate();
    if (wins) {
        co_await FaceArchers();
    } else {
        Feedback::Restart(*_effectBlood);
        Die();
    }
}

Routine BluePlayer::PickUpItem() {
    _state = State::Attacking;
    _target->Self().Require<MapObject>().DoAction(*this);
    // If the item killed the hero, it keeps its slot and nothing counts as passed.
    if (IsDead())
        co_return;
    RemoveTarget();
    AnimTextHealth();
    if (Is<ObjectTreasure>(_target)) {
        PlayAnimation(ANIM_PLAYER_ATTACK);
        co_await Seconds(kSwingSeconds);
        AudioManager::Instance().Play(AUDIO_SLASH_DOWN);
    }
    co_await FaceArchers();
}

void BluePlayer::RescueAlly() {
    auto& ally = _target->Self().Require<Ally>();
    RemoveTarget();
    // A rescue skips FaceArchers, so it draws no volley. The pose comes after this call so that it
    // replaces whatever pose the call led to.
    OnPassTarget();
    PlayAnimation(ANIM_PLAYER_RESCURE);
    AudioManager::Instance().Play(AUDIO_HEAL);
    ally.Cheer();
}

void BluePlayer::RemoveTarget() {
    // Empties the front slot without looking up the target's own, so the target must be the front
    // occupant.
    _floor->SetSlotState(_floor->FirstEnemyPosition(), SlotType::Empty);
    if (const auto* enemy = dynamic_cast<const RedEnemy*>(_target.Get()))
        EnemyPool::RemoveEnemy(*enemy);
}

Routine BluePlayer::FaceArchers() {
    std::vector<ArcherEnemy*> archers = _castle->GetArcherEnemis();
    // Where nobody shoots, the label swells a second time as the blow lands.
    const bool swellsAgain = archers.empty() && Is<RedEnemy>(_target);
    // Done after swellsAgain is set: where all the archers are dead the total is 0 and swellsAgain
    // false, so the label stays still.
    std::erase_if(archers, [](const ArcherEnemy* archer) { return archer->IsDie(); });
    int total = 0;
    for (ArcherEnemy* archer : archers) {
        total = Power::Gain(total, archer->Point(), "+");
        archer->DoAction(*this);
    }
    const bool survives = Power::Beats(_health, total);
    // The loss is booked before the arrows land; the label follows after the wait.
    if (survives)
        _health = Power::Lose(_health, total, "-");
    if (total > 0) {
        co_await Seconds(kVolleySeconds);
        if (!survives) {
            Feedback::Restart(*_effectBlood);
            Die();
            co_return;
        }
        // Not awaited, so the encounter is passed while the hero still bleeds.
        StartRoutine(IBloodEffect());
    }
    if (total != 0 || swellsAgain)
        AnimTextHealth();
    OnPassTarget();
}

Routine BluePlayer::IBloodEffect() {
    PlayAnimation(ANIM_PLAYER_HIT);
    Feedback::PlayCry();
    Feedback::Restart(*_effectBlood);
    co_await Seconds(0.5f);
    _effectBlood->SetActive(false);
}

Routine BluePlayer::AttackOneShot() {
    constexpr float dashSeconds = 0.2f;
    _state = State::Attacking;
    PlayAnimation(ANIM_PLAYER_ATTACK_PIG_1);
    co_await Seconds(0.3f);
    Tween::MoveAnchoredX(Self(), kSweepDistance, dashSeconds);
    // Clearing the floor can leave the hero dead, so that is checked before the second pose.
    _floor->Clear(*this);
    AudioManager::Instance().Play(AUDIO_SLASH_DOWN);
    co_await Seconds(dashSeconds);
    if (IsDead())
        co_return;
    // By the clock, since the last gate may replace the animation before it completes.
    co_await Seconds(PlayAnimation(ANIM_PLAYER_ATTACK_PIG_2).Duration());
    AnimTextHealth();
    OnPassTarget();
}

void BluePlayer::OnPassTarget() {
    if (IsDead())
        return;
    _state = State::Idle;
    // Taken off the floor before the call, so a key is claimed once even if this method runs again
    // for the floor.
    if (_floor->IsClear() && _floor->keySpecial)
        std::exchange(_floor->keySpecial, nullptr)->OnClaim();
    // A goal counts only in the last castle and outside bonus levels; elsewhere the castle itself
    // must be clear.
    if (_castle->IsClear() ||
        (EnemyPool::IsFinalCastle() && !TowerModel::IsLevelBonus() && IsAccomplishGoal())) {
        GameController::WinCastle();
    } else if (IsAutoEnd()) {
        StartRoutine(IAutoEndBattle());
    } else {
        _castle->OnLockFloor();
        if (TowerModel::IsTutorial())
            GameController::EnableTutorial(true, false);
    }
}

bool BluePlayer::TakeFrontCastle(std::vector<Handle<Castle>>& redCastles) {
    if (redCastles.empty()) {
        Log::Error("============VevevCastle Mode: redCastles is empty");
        return false;
    }
    blueCastle = redCastles.front();
    blueCastle->OnLock();
    blueCastle->OnOccupied();
    redCastles.erase(redCastles.begin());
    EnemyPool::RemoveCastle();
    return true;
}

bool BluePlayer::IsAccomplishGoal() const {
    // Looks at the target just met, so an ally or treasure met in an earlier castle does not
    // count.
    if (_goal == GOAL_SAVE_ALLY)
        return Is<Ally>(_target);
    if (_goal == GOAL_FIND_TREASURE)
        return Is<ObjectTreasure>(_target);
    return EnemyPool::IsClearEnemies();
}

bool BluePlayer::IsAutoEnd() const {
    // Runs on only for an occupant in the last slot: with three slots, FirstEnemyPosition() must
    // be 2. The loop then requires every other floor of the enemy's castles to be clear.
    if (TowerModel::IsLevelShowCutScene() || _floor->FirstEnemyPosition() != FloorNode::nSlots - 1)
        return false;
    for (const Castle* castle : EnemyPool::redCastles)
        for (const FloorNode* floor : castle->floorNodes)
            if (floor != _floor && !floor->IsClear())
                return false;
    return true;
}

Routine BluePlayer::IAutoEndBattle() {
    _state = State::Moving;
    const Handle destination = &_floor->SlotPlayerCanMoveTo();
    co_await Seconds(0.65f);

    _floor->SetSlotForPlayer(*this, false);
    co_await RunTo(_floor->Position().x);
    // Leads to the next Action, so the last occupant is met in the same way as one that the hero
    // was dropped on.
    MoveTo(*destination, MoveType::Blink);
    destination->type = SlotType::PlayerOn;
}

void BluePlayer::Heal(int value, std::string_view type) {
    if (IsDead())
        return;
    // The label is left to the caller, as PickUpItem and UpgradeChooseWeapon do with
    // AnimTextHealth.
    _health = Power::Gain(_health, value, type);
    HeroEvolution();
    Feedback::Restart(*_effectBoost);
    PlayAnimation(ANIM_PLAYER_WIN_1);
    AudioManager::Instance().Play(AUDIO_BOOST);
}

void BluePlayer::GetDamage(int damage, std::string_view type) {
    _health = Power::Lose(_health, damage, type);
    if (_health <= 0) {
        Die();
        return;
    }
    PlayAnimation(ANIM_PLAYER_HIT);
    AudioManager::Instance().Play(AUDIO_BE_HIT);
}

void BluePlayer::Die() {
    Collapse();
    ReportDeath();
}

// Leaves the report to the caller: Die sends it at once, DieTapBattle after a pause.
void BluePlayer::Collapse() {
    _state = State::Die;
    PlayAnimation(ANIM_PLAYER_DEAD);
    _textHealth->SetActive(false);
    Feedback::PlayCry();
}

void BluePlayer::ReportDeath() {
    if (CutSceneController::isAttackLevelCutScene)
        CutSceneController::LoseAttackBossGirl();
    else
        GameController::LoseGameTH();
}

FloorNode* BluePlayer::FindFloorLocked(const std::string& keyType) {
    PlayAnimation(ANIM_PLAYER_WIN_1);
    AudioManager::Instance().Play(AUDIO_BOOST);
    // The first match in floorNodes wins, and a miss returns null after the cheer, which callers
    // must expect.
    for (FloorNode* floor : _castle->floorNodes)
        if (floor->lockType == keyType)
            return floor;
    Log::Error("=======NOTE FOR DESIGNER====BluePlayer can not find floor locked: Castle set key "
               "but lock is not set yet");
    return nullptr;
}

} // namespace vex
