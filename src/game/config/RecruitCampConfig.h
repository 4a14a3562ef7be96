#pragma once

#include "game/config/Enums.h"

#include <array>

namespace vex {

class Fields;

/// The chance of each rarity, in percent.
struct RarityConfig {
    float common = 0;
    float rare = 0;
    float epic = 0;
    float legendary = 0;

    void Describe(Fields& fields);
};

/// The lowest and the highest level of a drawn troop, by its rarity.
struct RecruitCampChestLevelConfig {
    using Range = std::array<int, 2>;

    Range common{1, 1};
    Range rare{1, 1};
    Range epic{1, 1};
    Range legendary{1, 1};

    void Describe(Fields& fields);
    Range Of(Rarity rarity) const;
};

/// The tables of one pack, each with an entry for every chest level.
struct RecruitCampChestConfig {
    std::vector<RarityConfig> rarityConfig;
    std::vector<RecruitCampChestLevelConfig> levelConfig;
    /// Opens per guaranteed draw.
    std::vector<int> pity;

    void Describe(Fields& fields);
};

struct RecruitCampConfig {
    /// The player's level at which each chest level begins, ascending.
    std::vector<int> levelUnlock;
    RecruitCampChestConfig bronzeChest;
    RecruitCampChestConfig silverChest;
    RecruitCampChestConfig goldChest;

    void Describe(Fields& fields);
    int GetCurrentChestLevel(int mainLevel) const;
};

/// The gold price of the `nTimeOpen`th opening of a pack, counting from 1.
struct PackPrice {
    int nTimeOpen = 0;
    int price = 0;

    void Describe(Fields& fields);
};

struct ListPricePackConfig {
    std::vector<PackPrice> bronzePackConfigs;
    std::vector<PackPrice> silverPackConfigs;

    void Describe(Fields& fields);
    /// The price after `timesOpened` openings of the bronze pack, or of the silver one. The last
    /// row holds for every later one. Without a row, or with a price below 1, the pack keeps its
    /// fixed price: no table makes it free.
    int BronzePrice(int timesOpened) const;
    int SilverPrice(int timesOpened) const;
};

} // namespace vex
