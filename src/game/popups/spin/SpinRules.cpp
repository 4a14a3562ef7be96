/*
 * Works out which wheels are open, how long they wait, and how slots and angles correspond. The
 * player's level, the wheels and the waits come from MainModel, and nothing is written back.
 * RestAngle and SlotAt are inverses for slots 0 to 5, which lets a spin carry its result in the
 * stop angle alone.
 */
#include "game/popups/spin/SpinRules.h"

#include "engine/core/Numbers.h"
#include "game/config/RandomExtensions.h"
#include "game/config/SpriteSources.h"
#include "game/state/MainModel.h"

#include <algorithm>
#include <cmath>

namespace vex::SpinRules {

namespace {

// Slots are 60 degrees apart whatever the wheel's list holds. A seventh element would rest at 360
// degrees, which SlotAt reads as slot 0.
constexpr int kSlots = 6;
constexpr float kTurn = 360;
constexpr float kSlotAngle = kTurn / kSlots;
constexpr float kTurnsOfASpin = 7;

} // namespace

// Counts wheels, while callers treat the result as the first so many pages, so the config must
// list them by rising level. With levels 1, 5 and 10, a player at 7 has pages 0 and 1.
int UnlockedPages() {
    return static_cast<int>(std::ranges::count_if(
        MainModel::luckySpinConfig.luckySpinData,
        [](const LuckySpinData& wheel) { return wheel.levelUnlock <= MainModel::level; }));
}

int WaitOf(int page) {
    const auto wait = MainModel::timeRemainSpins.find(page);
    return wait == MainModel::timeRemainSpins.end() ? 0 : wait->second;
}

int FirstPage() {
    // Held to the unlocked pages: a finished wait on page 2 with two pages open gives page 1. The
    // outer max covers the case of none open.
    for (const auto& [page, seconds] : MainModel::timeRemainSpins)
        if (seconds <= 0)
            return std::max(std::min(page, UnlockedPages() - 1), 0);
    return 0;
}

float RestAngle(int slot) {
    return static_cast<float>(slot) * kSlotAngle;
}

// Slot 3 gives 180 - 2520 = -2340 degrees. Whole turns do not change the slot, so SlotAt finds 3
// again.
float DrawStopAngle(const LuckySpinData& wheel) {
    std::vector<int> weights;
    for (const LuckySpinRewardData& slot : wheel.spinElements)
        weights.push_back(slot.weight);
    return RestAngle(RandomExtensions::RandomByWeight(weights)) - kTurnsOfASpin * kTurn;
}

int SlotAt(float angle) {
    // Floor brings negative angles into 0 to 360 as well: -2340 becomes 180.
    const float withinTurn = angle - kTurn * std::floor(angle / kTurn);
    // Half a slot is added so that each slot reaches 30 degrees to both sides of its rest. At 350,
    // 380 / 60 gives 6, which the remainder turns into slot 0.
    return static_cast<int>((withinTurn + kSlotAngle / 2) / kSlotAngle) % kSlots;
}

int GetItemAmount(const LuckySpinRewardData& slot) {
    if (slot.gold > 0)
        return slot.gold;
    return slot.diamond > 0 ? slot.diamond : Count(slot.troopRewards);
}

// A single troop gets the icon of the lowest rarity that has a chance: with rare and epic both
// above 0 and common at 0, the rare one. A slot that pays nothing falls back to gold.
const SpriteName& GetItemIcon(const LuckySpinRewardData& slot) {
    const RewardIconSource& icons = RewardIconSource::Get();
    if (slot.gold > 0)
        return icons.gold;
    if (slot.diamond > 0)
        return icons.diamond;
    if (slot.troopRewards.size() != 1)
        return slot.troopRewards.empty() ? icons.gold : icons.multipleTroop;
    const LuckySpinTroopReward& troop = slot.troopRewards.front();
    if (troop.commonRatio > 0)
        return icons.commonTroop;
    if (troop.rareRatio > 0)
        return icons.rareTroop;
    if (troop.epicRatio > 0)
        return icons.epicTroop;
    return troop.legendRatio > 0 ? icons.legendaryTroop : icons.gold;
}

} // namespace vex::SpinRules
