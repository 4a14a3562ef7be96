#include "engine/storage/Store.h"
#include "game/state/MainModel.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace vex {

namespace {

constexpr int kLevelsPlayed = 100;

/// A full camp, a long barrack, and an enemy army on record for every level.
void PlayALongGame() {
    MainModel::LoadResources();
    for (int slot = 0; slot < GameConstant::MAX_SLOT_COUNT; ++slot)
        MainModel::UpdateCampData(slot, UnitClass::ThunderBeast, 8);
    for (int level = 0; level < kLevelsPlayed; ++level) {
        MainModel::UpdateCampData(GameConstant::MAX_SLOT_COUNT, UnitClass::Archer, 1 + level % 10);
        MainModel::autoGenListNew.emplace_back(level, CountList(15, {"IronGuard", 7}));
        MainModel::OnRecordPlayerLose(level);
    }
}

/// The whole state onto the disk, as after each merge and each popup, waiting for the writer.
void SaveTheGame(benchmark::State& state) {
    std::string folder = std::filesystem::temp_directory_path() / "vexmarch-XXXXXX";
    if (!mkdtemp(folder.data()))
        return state.SkipWithError("no temporary folder");
    Store::Open(folder + "/save.sqlite");
    PlayALongGame();
    for ([[maybe_unused]] auto iteration : state) {
        MainModel::GainMoney(1, 0);
        MainModel::SaveGame();
        Store::WaitForWrites();
    }
    Store::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveTheGame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

} // namespace vex
