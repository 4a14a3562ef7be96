#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/scene/World.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/board/Bean.h"
#include "game/tower/board/BoardCamera.h"
#include "game/tower/board/Castle.h"
#include "game/tower/board/EnemyPool.h"
#include "game/tower/hero/BluePlayer.h"
#include "game/tower/occupants/Ally.h"

namespace vex {
namespace {

using namespace GameConstant;

/// Without its castle, the hero comes down by this much to stand on the turf.
constexpr float kStepToTurf = 84;
/// What is kept free above the highest leaf for the one who stands on it, with his number.
constexpr float kLeafRoom = 270;
/// The x in the middle between the hero and a beanstalk's farthest leaf.
constexpr float kBeanMiddle = 1100;

const char* SkinOfEnemyCastles(const std::string& levelType) {
    if (levelType == LEVEL_TYPE_BONUS)
        return "sand";
    return levelType == LEVEL_TYPE_HARD || levelType == LEVEL_TYPE_SUPERHARD ? "dark" : "red";
}

} // namespace

void THGamePlayScene::OnBuildScene() {
    const CastleModeConfig& level = MainModel::LevelBeingPlayed();
    EnemyPool::Init();
    _winType = level.goal.empty() ? GOAL_KILL_ENEMIES : level.goal;
    s_player->SetInfo(level.player, _winType);
    if (MainModel::IsLevelBean())
        BuildBeanstalk();
    else
        BuildRow();
    if (MainModel::IsLevelShowCutScene())
        BuildBossGirl();
    for (int index = 1; index < Count(redCastles); ++index)
        redCastles[index]->OnLock();
    FrameBoard();
    if (_bossGirl)
        FrameOutBossGirl();
}

void THGamePlayScene::FindPathToWin(const CastleModeConfig& level) {
    pathToWin = PathFinding::FindPathToWin(level.castles.at(0), level.player.point);
    if (!pathToWin) {
        Log::Info("======NOTE FOR DESIGNER====PATH TO WIN===: CANNOT WIN");
        return;
    }
    std::string floors;
    for (int step = 1; step < Count(*pathToWin); ++step)
        floors += " -> " + std::to_string((*pathToWin)[step].floor);
    Log::Info("======NOTE FOR DESIGNER===PATH TO WIN====: {}", floors);
}

void THGamePlayScene::BuildRow() {
    for (const CastleConfig& config : MainModel::LevelBeingPlayed().castles)
        AddRowCastle().OnBuild(config);
    if (redCastles.size() > 1)
        _scrollDistance = _castleSpace;
}

Castle& THGamePlayScene::AddRowCastle() {
    const Castle& last = *(redCastles.empty() ? blueCastles : redCastles).back();
    auto& castle = _objectCastle.Instantiate<Castle>(*_game);
    castle.Self().SetAnchoredPosition(last.AnchoredPosition() + Vec2{_castleSpace, 0});
    castle.Wear(SkinOfEnemyCastles(MainModel::LevelBeingPlayed().levelType));
    AddRedCastle(castle);
    return castle;
}

void THGamePlayScene::BuildBeanstalk() {
    Castle& home = *blueCastles.front();
    const Vec2 origin = home.AnchoredPosition();
    auto& bean = _objectBean.Instantiate<Bean>(*_game);
    bean.Self().SetAnchoredPosition({(origin.x + _castleSpace - 150) * 0.85f, 2 * origin.y});
    for (const CastleConfig& config : MainModel::LevelBeingPlayed().castles)
        AddRedCastle(bean.AddCastle(config));
    home.SetCastleInfo();
    home.Self().SetAnchoredPosition(origin - Vec2{0, kStepToTurf});
    if (redCastles.size() > 1)
        _scrollDistance =
            redCastles[1]->AnchoredPosition().y - redCastles[0]->AnchoredPosition().y - 154;
}

void THGamePlayScene::AddRedCastle(Castle& castle) {
    castle.Self().name = fmt::format("castle-{}", redCastles.size());
    redCastles.emplace_back(&castle);
    EnemyPool::AddCastle(castle);
}

// Nothing scrolls to a floor that is out of sight, so each castle must fit when its turn comes.
void THGamePlayScene::FrameBoard() {
    const bool bean = MainModel::IsLevelBean();
    const Affine toBoard = _game->ToWorld().Inverse();
    float top = 0;
    for (int index = 0; index < Count(redCastles); ++index) {
        const Castle& castle = *redCastles[index];
        const float foot = toBoard.Point(castle.Position()).y - ScrollAfter(index).y;
        top = std::max(top, foot + castle.Top());
    }
    // A row shows the hero's castle, the front one and, to plan ahead, the next.
    const float rowMiddle = blueCastles.front()->AnchoredPosition().x +
                            (redCastles.size() > 1 ? _castleSpace : _castleSpace / 2);
    // The top menu lies over the board: what it covers of the screen's height is kept free too.
    const float screenHeight = _topMenu->Parent()->Size().y;
    const float covered = screenHeight > 0 ? _topMenu->Size().y / screenHeight : 0;
    const float height = top + (bean ? kLeafRoom : Castle::kRoofRoom);
    _camera->Frame(bean ? kBeanMiddle : rowMiddle, height / (1 - covered));
}

Vec2 THGamePlayScene::ScrollAfter(int castles) const {
    const auto count = static_cast<float>(castles);
    if (!MainModel::IsLevelBean())
        return {count * _scrollDistance, 0};
    if (castles == 0)
        return {};
    // The first climb is a short one, so that the ground stays in sight.
    return {0, 0.5f * _scrollDistance - 15 + (count - 1) * (_scrollDistance + 15)};
}

void THGamePlayScene::PreviewCastles() {
    // A row's last castle is in view from the one before it.
    int castles = Count(redCastles) - (MainModel::IsLevelBean() ? 1 : 2);
    // The boss girl stands one place beyond it.
    if (MainModel::IsLevelShowCutScene())
        castles = Count(redCastles);
    if (castles < 1)
        EndStartSequence();
    else
        _camera->Preview(ScrollAfter(castles), [this] { EndStartSequence(); });
}

void THGamePlayScene::ScrollToNextCastle() {
    if (_scrollDistance == 0) {
        Log::Error("=======GamePlayScene: ScrollToNextCastle is called but scrollDistance = 0");
        return;
    }
    s_lockInput = true;
    ++_scrolls;
    // The view is on its way to the ally, and stays there.
    if (_rescueTimeIsUp)
        return;
    _camera->Scroll(ScrollAfter(_scrolls), _scrollTime, [this] {
        GiveInputBack();
        if (MainModel::IsTutorial())
            GameController::EnableTutorial(true, true);
    });
}

void THGamePlayScene::OnMoveCustomCamera() {
    const Handle ally = World::Find<Ally>();
    if (!ally)
        return;
    s_lockInput = _rescueTimeIsUp = true;
    const Callback burn = [this, ally] {
        if (!_hasResult)
            ally->BurnToDieAlly();
    };
    if (redCastles.size() <= 1) {
        burn();
        return;
    }
    int ahead = 0;
    while (ahead < Count(redCastles) - 1 && !redCastles[ahead]->HasAllyInCastle())
        ++ahead;
    redCastles[ahead]->FadeTo(1);
    _camera->Scroll(ScrollAfter(_scrolls + ahead), 1, burn);
}

} // namespace vex
