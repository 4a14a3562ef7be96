#pragma once

#include "engine/core/RunValue.h"
#include "game/config/UnitClasses.h"

#include <array>

namespace vex {

/// Which classes a limited draw may yield: those that the player's level has opened, and those
/// that a reward has handed out early.
class UnitRarityData : public UnitRarityPools {
public:
    /// Opens every class, and reads from the store which ones rewards have handed out.
    static void Init();
    /// Closes the classes whose remote unlock level the player has not reached.
    static void Load();
    /// Opens those that the player has reached since.
    static void Update();
    /// Opens the class for good, and writes that to the store.
    static void AddUnlockFormOtherSources(UnitClass unitClass);

    static const std::vector<UnitClass>& OpenClasses(Rarity rarity);
    /// A limited draw falls to the next lower rarity while it finds no open class.
    static UnitClass GetRandomUnitClassByRarity(Rarity rarity, bool isLimited);

private:
    static void Open(UnitClass unitClass);

    static inline std::array<std::vector<UnitClass>, 4>& _open = RunValue();
    static inline std::vector<UnitClass>& _unlockFromOtherSources = RunValue();
};

} // namespace vex
