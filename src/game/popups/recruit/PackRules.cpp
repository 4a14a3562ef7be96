/*
 * Decides what a pack costs, which troop it yields and when a better one is due. All of this hangs
 * on one counter of opens for each pack type, kept in MainModel and shared by the camp and the
 * quick recruit, so an open in one also moves the other towards its guarantee. Prices and
 * countdowns read the counter as it stands, for the open to come, while the draws raise it first
 * and work with the new number.
 */
#include "game/popups/recruit/PackRules.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/home/menu/ChestSkins.h"
#include "game/state/MainModel.h"
#include "game/state/rewards/RandomTroop.h"

#include <algorithm>
#include <fmt/format.h>

namespace vex::PackRules {

namespace {

using enum PackType;

constexpr int kGoldFirstPrice = 50;
constexpr int kGoldPriceStep = 5;
constexpr int kGoldTopPrice = 100;
/// The first opens favour classes that the player owns, so that there is something to merge.
constexpr int kFamiliarOpens = 3;
constexpr int kQuickPity = 10;
constexpr int kSilverLegendaryChestLevel = 2;

// The odds stand in the order common, rare, epic, legendary and are fractions of 1. The camp's
// config holds percents, which DrawCampClass divides by 100 to match.
constexpr RarityRatios kSurelyRare{0, 1, 0, 0};
constexpr RarityRatios kSurelyEpic{0, 0, 1, 0};
constexpr RarityRatios kSurelyLegendary{0, 0, 0, 1};
constexpr RarityRatios kQuickBronzeOdds{0.85f, 0.15f, 0, 0};
constexpr RarityRatios kQuickSilverOdds{0.75f, 0.25f, 0, 0};

int& OpensOf(PackType type) {
    if (type == COMMON)
        return MainModel::nTimeOpenPackBronze;
    return type == RARE ? MainModel::nTimeOpenPackSilver : MainModel::nTimeOpenPackGold;
}

const RecruitCampChestConfig& ChestOf(PackType type) {
    const RecruitCampConfig& camp = MainModel::recruitCampConfig;
    if (type == COMMON)
        return camp.bronzeChest;
    return type == RARE ? camp.silverChest : camp.goldChest;
}

// Returns the new count, so the first open ever is number 1. The sum saturates, because a count
// that wrapped below zero would upset the prices and the remainders taken from it.
int CountOpen(PackType type) {
    return OpensOf(type) = SaturatingAdd(OpensOf(type), 1);
}

// Replaces the pack's own odds. The caller has counted the open by now, so this archer too is one
// step on the way to the guarantee.
const UnitGroupInfo* DrawFirstTroop() {
    MainModel::OpenFirstUnitPack();
    return MainModel::GetUnitGroupInfoFromSystem(UnitClass::Archer, 1);
}

RandomTroop TroopOf(const RarityRatios& odds, int level) {
    RandomTroop troop;
    // Assigns only the base part that holds the odds; the other fields of the troop keep their
    // defaults.
    static_cast<RarityRatios&>(troop) = odds;
    troop.level = level;
    return troop;
}

/// At level 1.
const UnitGroupInfo* DrawCampClass(PackType type, int open) {
    const RecruitCampChestConfig& chest = ChestOf(type);
    const bool isBaseOnCamp = open <= kFamiliarOpens;
    // Bronze always takes the configured odds. For the other packs each open that the pity divides
    // is the guaranteed one: with a pity of 10 those are opens 10, 20 and 30. The pity is a
    // divisor, so the config must never give 0.
    if (type == COMMON || open % chest.pity.at(ChestLevel()) != 0) {
        const auto [common, rare, epic, legendary] = chest.rarityConfig.at(ChestLevel());
        return TroopOf({common / 100, rare / 100, epic / 100, legendary / 100}, 1)
            .Generate(true, isBaseOnCamp);
    }
    // The pack counts down to this draw in plain view, so it keeps its word even when the
    // player's level has opened no class of that rarity yet.
    const Rarity promised = type == RARE ? Rarity::Epic : Rarity::Legendary;
    RandomTroop sure = TroopOf(type == RARE ? kSurelyEpic : kSurelyLegendary, 1);
    const UnitGroupInfo* troop = sure.Generate(true, isBaseOnCamp);
    return troop->rarity == promised ? troop : sure.Generate(false, false);
}

} // namespace

int ChestLevel() {
    return MainModel::recruitCampConfig.GetCurrentChestLevel(MainModel::level);
}

std::string ChestSkin(PackType type, int chestLevel) {
    // The type is the index, so the metals must stand in the order of PackType.
    constexpr std::array kMetals{"bronze", "sliver", "gold"};
    return vex::ChestSkin(kMetals.at(static_cast<std::size_t>(type)), chestLevel);
}

int CampPrice(PackType type) {
    if (type == EPIC) {
        // With 3 gold packs opened the price is 50 + 5 * 3 = 65. After 10 opens it reaches 100,
        // and the cap holds it there.
        const int rise = SaturatingMultiply(kGoldPriceStep, OpensOf(type));
        return std::min(SaturatingAdd(kGoldFirstPrice, rise), kGoldTopPrice);
    }
    const ListPricePackConfig& prices = MainModel::listPricePackConfig;
    return type == COMMON ? prices.BronzePrice(OpensOf(type)) : prices.SilverPrice(OpensOf(type));
}

std::string CampOddsText(PackType type) {
    const RarityConfig& odds = ChestOf(type).rarityConfig.at(ChestLevel());
    // Only two rarities fit the line. Gold names the upper two at any chest level, and silver
    // joins it from chest level 2 on.
    if (type == EPIC || (type == RARE && ChestLevel() >= kSilverLegendaryChestLevel))
        return fmt::format("{}% EPIC / {}% LEGENDARY", odds.epic, odds.legendary);
    return fmt::format("{}% RARE / {}% EPIC", odds.rare, odds.epic);
}

int OpensUntilGuarantee(PackType type) {
    const int pity = ChestOf(type).pity.at(ChestLevel());
    // With a pity of 10 and 7 opens made, 3 remain, and 1 means that the very next open is
    // guaranteed. Right after the tenth open the remainder is 0 and the countdown starts again at
    // 10.
    return pity - OpensOf(type) % pity;
}

const UnitGroupInfo* DrawCampTroop(PackType type) {
    const int open = CountOpen(type);
    if (MainModel::isFirstTimeOpenUnitPack)
        return DrawFirstTroop();

    // The class is drawn first, at level 1. A class the player has not unlocked stays at that
    // level; for an unlocked one, the level is drawn from the range of its rarity at this chest
    // level and kept within 1 and MAX_UNIT_LEVEL.
    const UnitGroupInfo* troop = DrawCampClass(type, open);
    if (!MainModel::unitsUnlocked.Contains(ToString(troop->unitClass)))
        return troop;
    const auto [lowest, highest] = ChestOf(type).levelConfig.at(ChestLevel()).Of(troop->rarity);
    const int level =
        std::clamp(Random::Range(lowest, highest + 1), 1, GameConstant::MAX_UNIT_LEVEL);
    return MainModel::GetUnitGroupInfoFromSystem(troop->unitClass, level);
}

const UnitGroupInfo* DrawQuickTroop(PackType type) {
    const int open = CountOpen(type);
    if (MainModel::isFirstTimeOpenUnitPack)
        return DrawFirstTroop();

    const bool isGuaranteed = open % kQuickPity == 0;
    // True for opens 1, 2 and 3 and then for every third one: 6, 9, 12. It is independent of the
    // guarantee, and open 30 has both.
    const bool isBaseOnCamp = open <= kFamiliarOpens || open % kFamiliarOpens == 0;
    // Every type but bronze is drawn as silver here: troops of level 2, with an epic on the
    // guaranteed open.
    RandomTroop troop = type == COMMON ? TroopOf(isGuaranteed ? kSurelyRare : kQuickBronzeOdds, 1)
                                       : TroopOf(isGuaranteed ? kSurelyEpic : kQuickSilverOdds, 2);
    return troop.Generate(true, isBaseOnCamp);
}

bool OffersBonus(PackType type, const UnitGroupInfo& troop) {
    return type == COMMON && troop.rarity == Rarity::Rare;
}

} // namespace vex::PackRules
