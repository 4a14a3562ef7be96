/*
 * Describes the recruit chests and their prices, and finds the chest level for a main level and
 * the cost of the next opening. Bronze and silver share `NextPrice` and differ in their rows and
 * in the fixed price behind them.
 */
#include "game/config/RecruitCampConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/Numbers.h"
#include "game/config/GameConstant.h"

namespace vex {

void RarityConfig::Describe(Fields& fields) {
    fields("common", common);
    fields("rare", rare);
    fields("epic", epic);
    fields("legendary", legendary);
}

void RecruitCampChestLevelConfig::Describe(Fields& fields) {
    fields("common", common);
    fields("rare", rare);
    fields("epic", epic);
    fields("legendary", legendary);
}

RecruitCampChestLevelConfig::Range RecruitCampChestLevelConfig::Of(Rarity rarity) const {
    // The array follows the order of `Rarity`, and `at` throws for a value outside it.
    return std::array{common, rare, epic, legendary}.at(static_cast<std::size_t>(rarity));
}

void RecruitCampChestConfig::Describe(Fields& fields) {
    fields("rarityConfig", rarityConfig);
    fields("levelConfig", levelConfig);
    fields("pity", pity);
}

void RecruitCampConfig::Describe(Fields& fields) {
    fields("levelUnlock", levelUnlock);
    fields("bronzeChest", bronzeChest);
    fields("silverChest", silverChest);
    fields("goldChest", goldChest);
}

int RecruitCampConfig::GetCurrentChestLevel(int mainLevel) const {
    const int last = Count(levelUnlock) - 1;
    // Each step runs from its own threshold up to, but not including, the next. With thresholds 1,
    // 10 and 20, level 12 gives 1, and level 25 leaves the loop and gives the last, 2.
    for (int i = 0; i < last; ++i)
        if (levelUnlock[i] <= mainLevel && mainLevel < levelUnlock[i + 1])
            return i;
    return last;
}

void PackPrice::Describe(Fields& fields) {
    fields("nTimeOpen", nTimeOpen);
    fields("price", price);
}

void ListPricePackConfig::Describe(Fields& fields) {
    fields("bronzePackConfigs", bronzePackConfigs);
    fields("silverPackConfigs", silverPackConfigs);
}

namespace {

int NextPrice(const std::vector<PackPrice>& rows, int timesOpened, int fixed) {
    if (rows.empty())
        return fixed;
    // Rows count openings from 1, so a pack never opened looks for row 1. The saturating sum keeps
    // a count at the integer limit from overflowing.
    const auto row = std::ranges::find(rows, SaturatingAdd(timesOpened, 1), &PackPrice::nTimeOpen);
    // An opening with no row of its own costs what the last row says: with rows 1 to 3, the fifth
    // opening pays the price of row 3.
    const int price = row != rows.end() ? row->price : rows.back().price;
    // A price of 0 or less counts as unset, so the result is the fixed price and not a free pack.
    return price > 0 ? price : fixed;
}

} // namespace

int ListPricePackConfig::BronzePrice(int timesOpened) const {
    return NextPrice(bronzePackConfigs, timesOpened, GameConstant::PRICE_UNIT_PACK_COMMON);
}

int ListPricePackConfig::SilverPrice(int timesOpened) const {
    return NextPrice(silverPackConfigs, timesOpened, GameConstant::PRICE_UNIT_PACK_RARE);
}

} // namespace vex
