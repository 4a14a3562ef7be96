/*
 * Runs the witch's attack: a laugh, a pause, then a stream of meteors cast one by one at random
 * short intervals. Each meteor flies and bursts on its own tween while the loop goes on casting.
 * Partway through, the loop makes the hero fall and raises the event that lets the story close,
 * but the meteors keep coming.
 */
#include "game/tower/cutscenes/ObjectWitchBoss.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "game/common/AudioManager.h"
#include "game/config/names/Sounds.h"
#include "game/hubs/GameController.h"
#include "game/tower/board/Castle.h"
#include "game/tower/cutscenes/ExploseEffect.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr int kMeteors = 100;
/// The hero holds out against so many.
constexpr int kMeteorsEndured = 10;
/// Only one in so many is heard.
constexpr int kMeteorsPerSound = 3;

Vec2 Scatter(Vec2 least, Vec2 most) {
    return {Random::Looks().Range(least.x, most.x), Random::Looks().Range(least.y, most.y)};
}

// Turns a world position into the board's own space, where the meteors are placed and moved.
Vec2 OnBoard(const Node& board, Vec2 world) {
    return board.ToWorld().Inverse().Point(world);
}

} // namespace

VEX_COMPONENT(ObjectWitchBoss);

void ObjectWitchBoss::Describe(Fields& fields) {
    fields("skeletonWitch", _skeletonWitch);
    fields("exploseEffect", _exploseEffect);
    fields("source", _source);
}

void ObjectWitchBoss::Attack(BluePlayer& player, const Castle& castle) {
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_BOSS_LAUGH);
    _skeletonWitch->Play("happy", true);
    StartRoutine(IAttackToTarget(&player, castle.AnchoredPosition()));
}

// The target is a copy of the castle's position, so the meteors keep falling on the same spot of
// the board even when the castle is moved during the fall.
Routine ObjectWitchBoss::IAttackToTarget(Handle<BluePlayer> player, Vec2 target) {
    co_await Seconds(1.5f);
    _skeletonWitch->Play("attack");
    _skeletonWitch->Queue("happy", true);
    co_await Seconds(1);
    AudioManager::Instance().VolumeSound(AUDIO_CUT_SCENE_METEOUR_CAST, 0.05f);
    Node& board = *Self().Parent();
    for (int index = 0; index < kMeteors; ++index) {
        // The first meteor goes for the hero himself. The others land up to 250 to either side of
        // the castle's origin and up to 570 above it.
        CastMeteor(index, target,
                   index == 0 ? OnBoard(board, player->Position())
                              : target + Scatter({-250, 0}, {250, 570}));
        // Indexes 0 to 9 are endured, and the eleventh meteor brings him down, at most two seconds
        // after the first was cast.
        if (index == kMeteorsEndured) {
            player->FallCutScene(board);
            GameController::FallCutScene();
        }
        co_await Seconds(Random::Looks().Range(0.f, 0.2f));
    }
}

void ObjectWitchBoss::CastMeteor(int index, Vec2 target, Vec2 landing) {
    Node& board = *Self().Parent();
    auto& meteor = _exploseEffect.Instantiate<ExploseEffect>(board);
    const Vec2 start = OnBoard(board, _source->Position()) + Scatter({-190, 0}, {380, 380});
    meteor.Self().SetLocalPosition(start);
    // Aimed at the castle rather than at the meteor's own landing point, so the drawn angle only
    // roughly matches the path.
    meteor.AimAlong(target - start);
    // Indexes 0, 3, 6 and so on are heard, both when cast and when they burst.
    const bool heard = index % kMeteorsPerSound == 0;
    if (heard)
        AudioManager::Instance().Play(AUDIO_CUT_SCENE_METEOUR_CAST);
    Tween::MoveLocal(meteor.Self(), landing, 0.8f)
        .SetEase(Ease::InOutQuad)
        .OnComplete([&meteor, heard, index] {
            meteor.Explose(heard);
            if (index == 0)
                GameController::ShakeCameraCutScene();
        });
}

} // namespace vex
