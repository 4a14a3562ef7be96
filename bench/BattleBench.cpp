#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/storage/Store.h"
#include "game/battle/BattleField.h"
#include "game/battle/GamePlayScene.h"
#include "game/hubs/GameController.h"
#include "game/state/MainModel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <numeric>

namespace vex {
namespace {

constexpr int kLevel = 12;
constexpr int kTroopLevel = 6;
constexpr int kFramesBeforeTheTap = 40;
constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kBattles = 10;
/// Classes of four fighters to a troop, for the columns from the front.
constexpr const char* kColumns[] = {"IronGuard", "SwordMan", "Pikeman", "Archer", "Gandalf"};

/// This thread's time on the processor, which other programs on the machine do not add to.
double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What was measured over some battles.
struct Measures {
    std::vector<double> frames;
    /// The fighters on the field, summed over the frames.
    double fighterFrames = 0;
    int mostFighters = 0;

    double Seconds() const { return std::accumulate(frames.begin(), frames.end(), 0.0); }
    double SecondsPerFighter() const { return Seconds() / fighterFrames; }
};

/// Opens the battle scene with the same army on both sides, and a hero, taps it and fires his
/// skill.
void StartBattle(int slots, float speed) {
    MainModel::LoadResources();
    MainModel::level = kLevel;
    MainModel::heroData = HeroClass::Kasim;
    MainModel::isFirstTimeShowSkill = false;
    Store::SetInt("tutorial-x2-speed", 1);
    MainModel::campData.assign(GameConstant::MAX_SLOT_COUNT, nullptr);
    CountList enemy;
    for (int slot = 0; slot < slots; ++slot) {
        // A smaller army has the same mix of classes.
        const char* unitClass = kColumns[slot * std::ssize(kColumns) / slots];
        enemy.emplace_back(unitClass, kTroopLevel);
        MainModel::campData[slot % 3 * GameConstant::MAX_COLUMN_CAMP + slot / 3] =
            MainModel::GetUnitGroupInfoFromSystem(unitClass, kTroopLevel);
    }
    MainModel::autoGenListNew = {{kLevel, enemy}};

    Screen::SetSize({1280, 720});
    World::LoadScene(GameConstant::SCENE_GAME);
    for (int frame = 0; frame < kFramesBeforeTheTap; ++frame)
        Engine::Step();
    World::Find<GamePlayScene>()->TapToStartOnClick();
    GameController::UseSkillHero();
    Time::SetScale(speed);
}

void Fight(int slots, float speed, Atlas* atlas, Measures& measures) {
    StartBattle(slots, speed);
    DrawList list;
    while (!BattleField::Instance->End()) {
        const double start = CpuSeconds();
        Engine::Step();
        if (atlas)
            list.Build(*atlas);
        measures.frames.push_back(CpuSeconds() - start);
        // As the renderer ends a frame, so that a large picture's own copy follows its stand-in.
        if (atlas)
            atlas->TakeUploads();
        const int fighters = Count(BattleField::Instance->AllUnits());
        measures.fighterFrames += fighters;
        measures.mostFighters = std::max(measures.mostFighters, fighters);
    }
    Engine::Reset();
}

/// Fights seeded battles to their ends, after one that loads what they need.
Measures Measure(benchmark::State& state, int slots, float speed, bool draw) {
    Log::SetConsoleLevel(Log::Level::Warning);
    Atlas atlas;
    Measures measures;
    for (int seed = 0; seed <= kBattles; ++seed) {
        if (seed == 1)
            measures = {};
        Random::Seed(seed);
        Fight(slots, speed, draw ? &atlas : nullptr, measures);
    }
    state.SetIterationTime(measures.Seconds() / Count(measures.frames));
    state.counters["fighters"] = measures.mostFighters;
    if (!Log::TakeErrors().empty())
        state.SkipWithError("the battle has errors");
    return measures;
}

/// Target: update and draw list within 2 ms at the 99th percentile.
void FullestBattle(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> frames = Measure(state, GameConstant::MAX_SLOT_COUNT, 4, true).frames;
        std::ranges::sort(frames);
        state.counters["p99 ms"] = frames[frames.size() * 99 / 100] * 1000;
    }
}

/// Target: at most 1.5 times the cost in a battle a quarter of the size.
void CostPerFighter(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const double quarter = Measure(state, 4, 4, true).SecondsPerFighter();
        const double full =
            Measure(state, GameConstant::MAX_SLOT_COUNT, 4, true).SecondsPerFighter();
        state.counters["times quarter"] = full / quarter;
    }
}

/// Target: nine slots a side at 100 times real time, stepped as the driver does.
void BattleWithoutDrawing(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Measures measures = Measure(state, 9, 1, false);
        state.counters["times real time"] =
            Count(measures.frames) * kFrameSeconds / measures.Seconds();
    }
}

BENCHMARK(FullestBattle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(CostPerFighter)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BattleWithoutDrawing)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace vex
