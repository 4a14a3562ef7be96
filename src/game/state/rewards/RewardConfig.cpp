/*
 * Makes rewards as shared records and tells what a record holds. The kind is not stored: `Type`
 * works it out from the fields that are filled, and a fixed troop goes before the rest. A random
 * troop has no unit to show until its `Generate` has run.
 */
#include "game/state/rewards/RewardConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

Reward Share(RewardConfig reward) {
    return std::make_shared<RewardConfig>(std::move(reward));
}

} // namespace

Reward RewardConfig::OfGold(int gold) {
    return Share({.gold = gold});
}

Reward RewardConfig::OfDiamond(int diamond) {
    return Share({.diamond = diamond});
}

// `troop` must not be null. Only its text is kept, and `UnitInfo` looks the troop up again from
// that.
Reward RewardConfig::OfTroop(const UnitGroupInfo* troop) {
    return Share({.troop = troop->ToString()});
}

Reward RewardConfig::OfRandomTroop(RandomTroop troop) {
    return Share({.randomTroop = std::move(troop)});
}

Reward RewardConfig::ParseString(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '-');
    if (parts.size() >= 2) {
        // The second part decides: "500-gold" is an amount, while "Archer-3" is kept whole as a
        // troop, without a check here that such a troop exists.
        if (parts[1] != "gold" && parts[1] != "diamond")
            return Share({.troop = std::string(text)});
        // "x-gold" has no amount, so it falls through to the error below.
        if (const std::optional<int> amount = ParseInt(parts[0]))
            return parts[1] == "gold" ? OfGold(*amount) : OfDiamond(*amount);
    }
    Log::Error("Reward config constructor invalid");
    return Share({});
}

void RewardConfig::Describe(Fields& fields) {
    fields("troop", troop);
    fields("gold", gold);
    fields("diamond", diamond);
    fields("randomTroop", randomTroop);
    fields("unlockUnitAfterGet", unlockUnitAfterGet);
}

Reward RewardConfig::Copy() const {
    // The values are given by position, so they must follow the order of the struct's members.
    Reward copy = Share({troop, gold, diamond, randomTroop});
    // The random troop was copied together with its last draw, which both offers would otherwise
    // show.
    if (copy->randomTroop)
        copy->randomTroop->info = nullptr;
    return copy;
}

RewardType RewardConfig::Type() const {
    if (!troop.empty())
        return RewardType::Troop;
    // Only amounts above 0 count, so a record from "0-gold" ends at the error below.
    if (gold > 0)
        return RewardType::Gold;
    if (diamond > 0)
        return RewardType::Diamond;
    if (randomTroop)
        return RewardType::RandomTroop;
    Log::Error("Reward type is invalid");
    return RewardType::Gold;
}

const UnitGroupInfo* RewardConfig::UnitInfo() const {
    if (!troop.empty())
        return MainModel::GetUnitGroupInfoFromSystem(troop);
    return randomTroop ? randomTroop->info : nullptr;
}

} // namespace vex
