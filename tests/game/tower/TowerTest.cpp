/*
 * Plays the tower scene by way of pointer input, as a finger would. A level is written into
 * `MainModel` before the scene loads, and `StartCastle`, `StartLevel` and `Start` each build on
 * the next. Dragging and tapping turn nodes into pixels, and the waiting goes through `RunUntil`.
 * Subscriptions made in the constructor count wins and losses, which `Meet` uses to notice that a
 * level is over.
 */
#include "game/tower/TowerTest.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Reach.h"
#include "game/hubs/GameController.h"
#include "game/tower/THGamePlayScene.h"

namespace vex {

TowerTest::TowerTest()
    : _winning(GameController::onWinGame.Subscribe([this] { ++_wins; })),
      _losing(GameController::onLoseGame.Subscribe([this] { ++_losses; })) {
    // Past the first battle, which a new player would be sent to.
    MainModel::level = 30;
}

void TowerTest::Start(int level) {
    MainModel::levelTH = MainModel::levelPlaying = level;
    World::LoadScene("HeroTowerMode");
    RunFrames(2);
    // Counts left from an earlier level in the same test would make `Meet` return at once.
    _wins = _losses = 0;
    RunUntil([] { return !Hero().LockInput() && Reach::PixelOf(Hero().Self()); });
}

void TowerTest::StartLevel(std::string_view json) {
    constexpr int level = 5;
    const Json file = Json::Parse(json);
    // The shipped level is emptied before reading, so a field that the text leaves out does not
    // keep that level's value.
    Read(Source{file}, MainModel::levelConfig.levels.at(level) = {});
    Start(level);
}

void TowerTest::StartCastle(int power, std::string_view floors, std::string_view levelType) {
    // Doubled braces stand for single ones in the result. The floors go in unquoted and so must be
    // JSON themselves, while the level type gets its quotes here.
    StartLevel(fmt::format(
        R"({{"levelType": "{}", "player": {{"point": {}}}, "castles": [{{"floors": {}}}]}})",
        levelType, power, floors));
}

BluePlayer& TowerTest::Hero() {
    return *THGamePlayScene::s_player;
}

std::string TowerTest::ShownPower() {
    return Hero().Self().At("health/number").Require<Label>().text;
}

Node& TowerTest::Floor(int floor, int castle) {
    const char* kind = MainModel::IsLevelBean() ? "branch" : "floor";
    // Floor 2 of castle 1 is "castle-1/floor-2", or "castle-1/branch-2" in a bean level.
    return World::Scene().At(fmt::format("castle-{}/{}-{}", castle, kind, floor));
}

void TowerTest::DragHeroTo(Vec2 pixel) {
    const std::optional<Vec2> hero = Reach::PixelOf(Hero().Self());
    ASSERT_TRUE(hero) << "the hero is out of reach";
    Input::Press(*hero);
    Input::Move(*hero + Vec2{0, -40});
    RunFrames();
    Input::Move(pixel);
    RunFrames();
    Input::Release(pixel);
    RunFrames();
}

void TowerTest::Drop(int floor, int castle) {
    DragHeroTo(Camera::WorldToScreen(Floor(floor, castle).Position()));
}

void TowerTest::Meet(int floor, int castle) {
    Drop(floor, castle);
    // The second half ends the wait when the level is over but the hero stays locked.
    RunUntil([this] { return !Hero().LockInput() || _wins + _losses > 0; });
}

void TowerTest::Tap(std::string_view path) {
    std::optional<Vec2> pixel;
    RunUntil([&] {
        // Looked up again in every frame, since the node may not exist yet or may still be out of
        // reach.
        const Node* control = World::Scene().Find(path);
        pixel = control ? Reach::PixelOf(*control) : std::nullopt;
        return pixel.has_value();
    });
    // If the wait ran out there is no pixel, and `value()` throws instead of pressing somewhere
    // arbitrary.
    Input::Press(pixel.value());
    Input::Release(*pixel);
    RunFrames();
}

void TowerTest::RunUntil(const std::function<bool()>& condition) {
    // Allows 1200 frames. The condition is tested before the first one, so a wait for something
    // that already holds runs no frame.
    for (int frame = 0; frame < 20 * 60 && !condition(); ++frame)
        RunFrames();
    ASSERT_TRUE(condition()) << "waited in vain";
}

} // namespace vex
