/*
 * Shoots at the hero in timed steps: draw, lean towards the target, loose, straighten up and idle.
 * The flying arrow is a separate node, while the one on the bow is a slot of the skeleton, hidden
 * during the flight. Damage is not dealt here.
 */
#include "game/tower/occupants/ArcherEnemy.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "game/common/AudioManager.h"
#include "game/config/GameConstant.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr float kArrowSpeed = 8;
constexpr float MIN_TIME = 0.05f;
constexpr float MAX_TIME = 0.5f;
constexpr float kMostLean = 40;

constexpr char kBowBone[] = "cung";
constexpr char kLeaningBone[] = "torso";
constexpr char kNockedArrowSlot[] = "ten";

} // namespace

VEX_COMPONENT(ArcherEnemy);

float ArcherEnemy::FlightTime(float distance) {
    // A distance of 2 takes 0.25 s; from 4 units on it stays at 0.5 s, and very short shots are
    // raised to 0.05 s.
    return std::clamp(distance / kArrowSpeed, MIN_TIME, MAX_TIME);
}

void ArcherEnemy::Describe(Fields& fields) {
    RedEnemy::Describe(fields);
    fields("objectArrow", _objectArrow);
}

const char* ArcherEnemy::AttackAnimation() const {
    return ANIM_ENEMY_ARCHER_ATTACK_PREVIEW;
}

void ArcherEnemy::DoAction(BluePlayer& player) {
    StartRoutine(Shoot(&player));
}

Routine ArcherEnemy::Shoot(Handle<BluePlayer> player) {
    Figure().Play(ANIM_ENEMY_ARCHER_ATTACK_1);
    // Aiming runs on track 1, beside the body's animation, and is cleared after the shot.
    Figure().Play(ANIM_ENEMY_ARCHER_AIM, false, 1);
    co_await Seconds(0.5f);

    const Vec2 way = player->Position() - Position();
    // Dropping the sign of x makes the angle the same on either side: a hero 3 units left and 3 up
    // gives 45 degrees, cut to 40.
    const float lean = std::clamp(AngleOf({std::abs(way.x), way.y}), -kMostLean, kMostLean);
    Lean(0, lean, 0.5f);
    co_await Seconds(0.5f);

    LooseArrow(*player);
    Lean(lean, 0, 0.3f);
    Figure().ClearTrack(1);
    // Only the first third of the clip is waited for: 0.3 s of a 0.9 s clip.
    co_await Seconds(Figure().Play(ANIM_ENEMY_ARCHER_ATTACK_3).Duration() / 3);
    Idle();
}

void ArcherEnemy::Lean(float from, float to, float seconds) {
    Tween::Value(this, from, to, seconds, [this](float degrees) {
        Figure().TurnBone(kLeaningBone, degrees);
    }).SetEase(Ease::Linear);
}

void ArcherEnemy::LooseArrow(BluePlayer& player) {
    AudioManager::Instance().VolumeSound(AUDIO_CUT_SCENE_SLASH, 0.5f);
    Figure().SetSlotVisible(kNockedArrowSlot, false);
    // As a child of the chest, the arrow flies to local zero and still hits if the hero moves. Its
    // negated local position is therefore the direction of flight.
    Node& arrow = _objectArrow.InstantiateAt(Figure().BonePosition(kBowBone), &player.Chest());
    // The picture points up.
    arrow.SetRotation(AngleOf(-arrow.LocalPosition()) - 90);
    // Timed by the distance between the two figures, not from bow to chest.
    Tween::MoveLocal(arrow, {}, FlightTime(glm::distance(Position(), player.Position())))
        .SetEase(Ease::Linear)
        .OnComplete([this, &arrow] {
            AudioManager::Instance().Play(AUDIO_CUT_SCENE_SLASH);
            arrow.Destroy();
            Figure().SetSlotVisible(kNockedArrowSlot, true);
        });
}

} // namespace vex
