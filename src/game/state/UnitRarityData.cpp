/*
 * Keeps, for each rarity, the list of classes that a limited draw may pick. `Init` fills the lists
 * with the whole pools, and `Load` must follow it to prune them by level and rewards; afterwards
 * `Update` and `AddUnlockFormOtherSources` only add. Just the reward unlocks are stored, since the
 * level unlocks can be worked out again from the player's level.
 */
#include "game/state/UnitRarityData.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Store.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr char kOtherSourcesKey[] = "unit-unlock-form-other-source-in-unit-rarity-data";

bool Holds(const std::vector<UnitClass>& classes, UnitClass unitClass) {
    return std::ranges::find(classes, unitClass) != classes.end();
}

// The name is lowered before the comparison, so the remote entries must be in lower case. The
// first matching entry decides, and a class without one counts as reached.
bool IsReached(UnitClass unitClass) {
    const std::string name = ToLower(ToString(unitClass));
    for (const auto& [gated, unlockLevel] : MainModel::remoteConfigValue.levelUnlockTroops)
        if (gated == name)
            return unlockLevel <= MainModel::level;
    return true;
}

} // namespace

void UnitRarityData::Init() {
    for (const Rarity rarity : EnumValues<Rarity>()) {
        const std::span pool = PoolOf(rarity);
        _open[static_cast<int>(rarity)].assign(pool.begin(), pool.end());
    }
    _unlockFromOtherSources.clear();
    // Names that do not parse as a class are dropped.
    for (const std::string& name : Split(Store::GetString(kOtherSourcesKey), ','))
        if (const std::optional<UnitClass> unitClass = ParseEnum<UnitClass>(name))
            _unlockFromOtherSources.push_back(*unitClass);
}

void UnitRarityData::Load() {
    // This can only remove classes, which is why the lists must start out full.
    for (std::vector<UnitClass>& classes : _open)
        std::erase_if(classes, [](UnitClass unitClass) {
            return !IsReached(unitClass) && !Holds(_unlockFromOtherSources, unitClass);
        });
}

void UnitRarityData::Update() {
    for (const Rarity rarity : EnumValues<Rarity>())
        for (const UnitClass unitClass : PoolOf(rarity))
            if (IsReached(unitClass))
                Open(unitClass);
}

void UnitRarityData::AddUnlockFormOtherSources(UnitClass unitClass) {
    // Keeps the stored list free of duplicates.
    if (Holds(_unlockFromOtherSources, unitClass))
        return;
    Log::Info("Add unlock from other sources: {}", ToString(unitClass));
    _unlockFromOtherSources.push_back(unitClass);
    Open(unitClass);

    std::vector<std::string> names;
    for (const UnitClass unlocked : _unlockFromOtherSources)
        names.push_back(ToString(unlocked));
    Store::SetString(kOtherSourcesKey, Join(names, ","));
}

const std::vector<UnitClass>& UnitRarityData::OpenClasses(Rarity rarity) {
    return _open.at(static_cast<int>(rarity));
}

// With rarity 2 and nothing open at 2 or 1, a limited draw picks from the open classes of rarity
// 0. If that is empty too, it takes from the whole common pool, open or not. An unlimited draw
// ignores the open lists.
UnitClass UnitRarityData::GetRandomUnitClassByRarity(Rarity rarity, bool isLimited) {
    if (PoolOf(rarity).empty())
        return UnitClass::Null;
    if (isLimited) {
        for (int rank = static_cast<int>(rarity); rank >= 0; --rank)
            if (!_open[rank].empty())
                return Random::Pick(_open[rank]);
    }
    const std::span pool = PoolOf(isLimited ? Rarity::Common : rarity);
    return pool[Random::Range(0, Count(pool))];
}

// Does nothing for a class that has no rarity or is open already, so `Update` can be called
// repeatedly.
void UnitRarityData::Open(UnitClass unitClass) {
    const std::optional<Rarity> rarity = FindRarityOf(unitClass);
    if (rarity && !Holds(OpenClasses(*rarity), unitClass))
        _open[static_cast<int>(*rarity)].push_back(unitClass);
}

} // namespace vex
