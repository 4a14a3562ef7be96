/*
 * Stages what the stories add to the board: the boss girl's place beyond the last castle, the
 * hero's two scripted arrivals, and the camera and shaking during the duel. Both arrivals are
 * routines that time their waits to the tweens they start, and both finish in LandHero, which
 * hands over to the castle preview. The duel's effects instead answer events and may come at any
 * time while the scene listens.
 */
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "game/common/AudioManager.h"
#include "game/config/names/Sounds.h"
#include "game/state/model/TowerModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/BoardCamera.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/FloorNode.h"
#include "game/tower/board/ZoomCamera.h"
#include "game/tower/cutscenes/AssetMapObjectManager.h"
#include "game/tower/cutscenes/ObjectBossGirl.h"
#include "game/tower/duel/TapBattleController.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr int kFloorsBeforeTheGirl = 4;
/// World units a second, and the longest that a leg of the kick may take.
constexpr float kKickSpeed = 8;
constexpr float kLongestLeg = 0.4f;
constexpr float kCastleShakeDegrees = 3;
constexpr Shake kCastleShake{.vibrato = 20, .randomness = 1};

float LegSeconds(Vec2 from, Vec2 to) {
    // Up to 3.2 units a leg keeps the speed of 8; beyond that it gets faster. A leg of 6 units
    // takes 0.4 seconds instead of 0.75.
    return std::min(glm::distance(from, to) / kKickSpeed, kLongestLeg);
}

/// How a hero flying that way is turned.
float LegRotation(Vec2 from, Vec2 to) {
    // Swapping the axes measures the angle from the vertical: for a straight drop, back is (0, 4)
    // and the turn is 0. The absolute value makes flights to the left and to the right lean the
    // same way.
    const Vec2 back = from - to;
    return -std::abs(AngleOf({back.y, back.x}));
}

void FlyLeg(Node& hero, Vec2 from, Vec2 to) {
    const float seconds = LegSeconds(from, to);
    // Whatever is left of the previous leg would pull against the new one.
    Tween::KillAll(hero);
    Tween::Rotate(hero, LegRotation(from, to), seconds / 2);
    Tween::Move(hero, to, seconds).SetEase(Ease::InSine);
}

} // namespace

void THGamePlayScene::PlayStory(const Template& story) {
    _game->SetActive(false);
    _topMenu->SetActive(false);
    // Placed under this node and not under _game, which has just been hidden.
    story.Instantiate(Self());
}

void THGamePlayScene::BuildBossGirl() {
    Castle& castle = AddRowCastle();
    castle.OnBuildEmpty(kFloorsBeforeTheGirl);
    _bossGirl = &AssetMapObjectManager::GetMapObject(ObjectType::BossGirl, *_game)
                     ->Require<ObjectBossGirl>();
    // With the last castle at 1200 and a space of 600, she stands at 1800.
    _bossGirl->StandAt(castle.AnchoredPosition().x + _castleSpace);
    _bossGirl->InitUi(TowerModel::GetSkinBossGirlInCutScene());
    // BuildRow leaves this at 0 for a single castle, and ScrollToNextCastle refuses to move then.
    _scrollDistance = _castleSpace;
}

void THGamePlayScene::FrameOutBossGirl() {
    // Room for her staff's sway, in the board's units.
    constexpr float margin = 60;
    Node& girl = _bossGirl->Self();
    const Rect shown = girl.ToWorld().Bounds(_bossGirl->Figure().Bounds());
    const float inSight =
        _game->ToWorld().Inverse().Direction({Camera::View().max.x - shown.min.x, 0}).x;
    // inSight is how far her left edge lies inside the view. At 100 she moves right by 160, at -20
    // by 40, and at -60 or less she is already far enough out.
    if (inSight > -margin)
        _bossGirl->StandAt(girl.AnchoredPosition().x + inSight + margin);
}

Routine THGamePlayScene::FallIn() {
    constexpr float seconds = 2;
    s_player->Fall();
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL_SLIDE);
    Node& hero = s_player->Self();
    // Read before the hero is lifted by two view heights, as this is where the fall must end.
    const Vec2 place = hero.AnchoredPosition();
    hero.SetPosition(hero.Position() + Vec2{0, 2 * Camera::View().Size().y});
    Tween::MoveAnchored(hero, place, seconds).SetEase(Ease::InSine);
    co_await Seconds(seconds);
    LandHero();
}

Routine THGamePlayScene::KickIn() {
    s_player->Fall();
    // The bounce needs an upper floor to hit. Without one the hero lands at once, because the
    // preview must still follow.
    if (redCastles.empty() || redCastles.front()->floorNodes.size() < 2) {
        LandHero();
        co_return;
    }
    Node& hero = s_player->Self();
    Node& seat = *hero.Parent();
    // Two records of one spot: the anchored place restores the hero in his seat, the world
    // position guides the flight while he has another parent.
    const Vec2 place = hero.AnchoredPosition();
    const Vec2 home = hero.Position();
    const Rect topFloor = redCastles.front()->floorNodes.back()->Self().WorldRect();
    // The hero strikes the middle of the top floor's lower edge.
    const Vec2 bounce{topFloor.Center().x, topFloor.min.y};
    const Vec2 start{Camera::View().max.x + 2, home.y + 1.5f};

    hero.SetParent(_camera->Background());
    hero.SetPosition(start);
    hero.SetRotation(LegRotation(start, bounce));
    co_await Seconds(0.8f);
    FlyLeg(hero, start, bounce);
    co_await Seconds(LegSeconds(start, bounce));
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL_LANDING);
    Tween::ShakeRotation(redCastles.front()->Self(), kCastleShakeDegrees,
                         0.4f * LegSeconds(start, bounce), kCastleShake);
    FlyLeg(hero, bounce, home);
    // Wakes 0.05 seconds before touchdown, so that straightening up and the castle's shake overlap
    // the landing. A 0.4 second leg wakes at 0.35 and all is over at 0.45.
    co_await Seconds(LegSeconds(bounce, home) - 0.05f);
    Tween::Rotate(hero, 0, 0.1f);
    Tween::ShakeRotation(blueCastles.front()->Self(), kCastleShakeDegrees, 0.1f, kCastleShake);
    co_await Seconds(0.1f);

    // A tween still running would move the hero again after he is put back exactly.
    Tween::KillAll(hero);
    hero.SetParent(seat, Keep::Local);
    hero.SetAnchoredPosition(place);
    hero.SetRotation(0);
    LandHero();
}

void THGamePlayScene::LandHero() {
    AudioManager::Instance().Play(AUDIO_CUT_SCENE_FALL_LANDING);
    s_player->StandUp();
    PreviewCastles();
}

void THGamePlayScene::ListenForTheDuel() {
    using Duel = TapBattleController;
    Listen(Duel::onZoomToTarget,
           [this] { _camera->Zoom().ZoomInToObject(s_player->Self(), 1.5f, 1); });
    // The boss need not be the last thing to meet, and the rest must be within reach.
    Listen(Duel::onWinTapBattle, [this] { After(1, [this] { _camera->Zoom().ZoomOut(1); }); });
    Listen(Duel::onShakeTapBattle, [this] { BoardCamera::Rumble(*_game, 0.5f); });
    Listen(Duel::onStopShakeTapBattle, [this] {
        // The rumble acts on _game, so it is stopped there. Cut off midway it can leave the board
        // tilted, hence the reset.
        Tween::KillAll(_game);
        _game->SetRotation(0);
    });
}

} // namespace vex
