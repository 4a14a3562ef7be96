#pragma once

#include "game/config/GameConstant.h"
#include "game/state/model/ArmyModel.h"
#include "game/state/model/ClockModel.h"
#include "game/state/model/ConfigModel.h"
#include "game/state/model/PacingModel.h"
#include "game/state/model/PlayerModel.h"
#include "game/state/model/ProgressModel.h"
#include "game/state/model/ScreenModel.h"
#include "game/state/model/TowerModel.h"

namespace vex {

/// The game's lasting state and its configuration, gathered from one base for each topic:
/// `MainModel::totalGold`, `MainModel::MergeAllBarrack()`. Screens read and change it in memory.
/// Nothing reaches the disk before `SaveGame`, and only the operations that say so call it.
class MainModel : public ConfigModel,
                  public ClockModel,
                  public PlayerModel,
                  public ArmyModel,
                  public ProgressModel,
                  public PacingModel,
                  public TowerModel,
                  public ScreenModel {
public:
    /// Everything that a start needs: the catalogue, the save and every shipped table.
    /// A missing or malformed file throws `DataError`.
    static void LoadResources();

    /// Fills every saved field from the store and applies the resets of a new day or week. A value
    /// that cannot be read is logged and takes its default. Needs the catalogue; may be repeated.
    static void LoadGame();
    /// Writes every saved field and flushes the store.
    static void SaveGame();

private:
    /// Brings saved progress into line with the tables loaded so far.
    static void FitProgressToTables();
};

} // namespace vex
