/*
 * Grants rewards from the wheel, chests, daily gifts, the treasure and battles. Most paths go
 * through `HitRewardSeries`, which grants each reward through `Grant` and `Pay` and then opens one
 * congratulation for the list. Money ends in `GainMoney` and troops in `RecruitNewUnit`. New troop
 * levels are mostly queued, which leaves the screen to the congratulation. Opening that popup
 * saves the game, so a change that must be saved with the reward has to come before it, or be
 * followed by a save of its own.
 */
#include "game/hubs/MainController.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "game/state/MainModel.h"
#include "game/state/MissionManager.h"
#include "game/state/Shared.h"
#include "game/state/UnitRarityData.h"

namespace vex {

using namespace GameConstant;

namespace {

constexpr char kSpinBonusPlacement[] = "WATCH_AD_X3_REWARD_SPIN";

/// Recruits the troop, and queues its announcement if its level is new.
void GrantTroop(const UnitGroupInfo* troop) {
    MainController::RecruitNewUnit(troop->unitClass, troop->level);
    MainController::AnnounceIfNew(troop, false);
}

/// Pays the money or the troop that the reward holds, `times` over.
void Pay(const RewardConfig& reward, const std::string& item, CostCenterSourceType type,
         int times) {
    const RewardType kind = reward.Type();
    if (kind == RewardType::Gold) {
        // Money is paid in one sum: 100 gold three times over is a single gain of 300, and so a
        // single analytics entry. Troops are recruited one at a time below, since each needs a
        // place of its own.
        MainController::GainMoney(SaturatingMultiply(reward.gold, times), 0, item, type);
    } else if (kind == RewardType::Diamond) {
        MainController::GainMoney(0, SaturatingMultiply(reward.diamond, times), item, type);
    } else if (const UnitGroupInfo* troop = reward.UnitInfo()) {
        for (int i = 0; i < times; ++i)
            GrantTroop(troop);
    } else {
        // Reached when the reward is neither money nor a troop that can be found. Nothing is paid.
        Log::Error("A reward names the unknown troop \"{}\"", reward.troop);
    }
}

bool IsRandomTroop(const RewardConfig& reward) {
    return reward.randomTroop && reward.Type() == RewardType::RandomTroop;
}

void Grant(RewardConfig& reward, const std::string& item, CostCenterSourceType type) {
    // Draws only if no troop was drawn before. The result stays in the reward, so the popup, which
    // gets the same reward, shows the very troop that was paid.
    if (IsRandomTroop(reward) && !reward.randomTroop->info)
        reward.randomTroop->Generate(false, false);
    Pay(reward, item, type, 1);
    if (reward.unlockUnitAfterGet && reward.UnitInfo())
        UnitRarityData::AddUnlockFormOtherSources(reward.UnitInfo()->unitClass);
}

/// The whole part of the mean level of the player's troops of that class, if there are any.
std::optional<int> AverageLevelOwned(UnitClass unitClass) {
    int sum = 0;
    int count = 0;
    for (const TroopList* troops : {&MainModel::barrackData, &MainModel::campData}) {
        for (const UnitGroupInfo* troop : *troops) {
            // Empty entries are skipped. For levels 3, 4 and 4 the result is 11 / 3, cut to 3.
            if (troop && troop->unitClass == unitClass) {
                sum += troop->level;
                ++count;
            }
        }
    }
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

/// How far a wheel's troops lag behind the player's own: the better the wheel, the less.
int LevelsBehindOnPage(int page) {
    if (page == 0)
        return Random::Range(3, 5);
    return page == 1 ? 2 : 1;
}

const UnitGroupInfo* DrawSpinTroop(const LuckySpinTroopReward& entry) {
    const UnitClass unitClass =
        UnitRarityData::GetRandomUnitClassByRarity(entry.DrawRarity(), false);
    int level = entry.level;
    // The lag is also taken off the entry's own level when the player has no troop of that class.
    // On page 1 an average of 1 gives 1 - 2 = -1, which the clamp below lifts to 1.
    if (entry.isRandomLevel)
        level = AverageLevelOwned(unitClass).value_or(level) -
                LevelsBehindOnPage(PopupSpinShared::currentPage);
    return MainModel::GetUnitGroupInfoFromSystem(unitClass, std::clamp(level, 1, MAX_UNIT_LEVEL));
}

/// Each troop joins before the next is drawn, and so counts towards its level.
RewardList GrantSpinTroops(const LuckySpinRewardData& slot, int ratio) {
    RewardList rewards;
    // Each round draws anew: a ratio of 3 with two entries gives six troops, each drawn
    // separately.
    for (int round = 0; round < ratio; ++round) {
        for (const LuckySpinTroopReward& entry : slot.troopRewards) {
            const UnitGroupInfo* troop = DrawSpinTroop(entry);
            GrantTroop(troop);
            rewards.push_back(RewardConfig::OfTroop(troop));
        }
    }
    return rewards;
}

void BuySpecialChests(int price, const RewardConfig& chest, int count, const std::string& item) {
    MainController::SpendMoney(0, price, item, CostCenterSinkType::buy_shop_item);
    RewardList rewards;
    // Each chest is a copy of its own, because `Grant` keeps the drawn troop in the reward and
    // does not draw again. One shared reward would pay the same troop every time.
    for (int i = 0; i < count; ++i)
        rewards.emplace_back(chest.Copy())->unlockUnitAfterGet = true;
    MainController::HitRewardSeries(rewards, item, CostCenterSourceType::exchange_diamond);
}

/// The popup has saved the gift already. Without a second save, a kill would pay it again.
void CheckInForGood() {
    MainModel::CheckIn();
    MainModel::SaveGame();
}

} // namespace

void MainController::HitReward(const Reward& reward, const std::string& item,
                               CostCenterSourceType type) {
    HitRewardSeries({reward}, item, type);
}

void MainController::HitRewardSeries(const RewardList& rewards, const std::string& item,
                                     CostCenterSourceType type) {
    // Everything is granted before the popup opens, so the popup's save holds the whole list.
    for (const Reward& reward : rewards)
        Grant(*reward, item, type);
    OpenPopup(PopupType::Congratulation, rewards);
}

void MainController::GetReward(const RewardList& rewards, const std::string& item,
                               CostCenterSourceType type, int ratio) {
    // These rewards come on top of an earlier grant: 100 gold with a ratio of 2 adds 200, making
    // 300 in all. Random troops are left out.
    for (const Reward& reward : rewards)
        if (!IsRandomTroop(*reward))
            Pay(*reward, item, type, ratio);
}

void MainController::GetRewardUnitFromIngame() {
    // Each troop leaves the list before it is paid, so no save on the way holds it twice.
    CountList& waiting = MainModel::unitRewardIngame;
    bool isAnnouncing = false;
    while (!waiting.empty()) {
        // A copy, so that the name and level outlive the erase below. An entry whose troop is
        // unknown is dropped without pay.
        const auto [className, level] = waiting.front();
        waiting.erase(waiting.begin());
        if (const UnitGroupInfo* troop = MainModel::GetUnitGroupInfoFromSystem(className, level)) {
            RecruitNewUnit(troop->unitClass, troop->level);
            // The first new level opens its popup and later ones are queued. If the first and
            // third troops are new, the third waits.
            isAnnouncing |= AnnounceIfNew(troop, !isAnnouncing);
        }
    }
    MainModel::SaveGame();
}

void MainController::HitBestPrizeTreasure(const UnitGroupInfo* troop) {
    onTreasureHitBestPrize.Raise();
    GrantTroop(troop);
}

void MainController::CompleteSpin(const LuckySpinRewardData& slot, int ratio,
                                  CostCenterSourceType type) {
    if (slot.gold > 0 || slot.diamond > 0) {
        // Set before the popup opens, and only when there is a reward to show. If a slot holds
        // both gold and diamonds, gold is paid.
        PopupCongratulationShared::EnableBonusReward(kSpinBonusPlacement);
        HitReward(slot.gold > 0 ? RewardConfig::OfGold(SaturatingMultiply(slot.gold, ratio))
                                : RewardConfig::OfDiamond(SaturatingMultiply(slot.diamond, ratio)),
                  "spin", type);
    } else if (const RewardList rewards = GrantSpinTroops(slot, ratio); !rewards.empty()) {
        PopupCongratulationShared::EnableBonusReward(kSpinBonusPlacement);
        // Opened directly, because the troops have been granted already and `HitRewardSeries`
        // would grant them again.
        OpenPopup(PopupType::Congratulation, rewards);
    }
    // The mission advances after the popup's save, hence the second save.
    MissionManager::DoMission(MISSION_KEY_SPIN, 1);
    MainModel::SaveGame();
}

void MainController::ClaimDailyGift(const Reward& reward, int id) {
    RewardList rewards{reward};
    if (id == MAX_DAILY_GIFT_COUNT - 1)
        rewards = {RewardConfig::ParseString("ThunderBeast-1"),
                   RewardConfig::ParseString("IronTitan-1")};
    HitRewardSeries(rewards, "daily_gift", CostCenterSourceType::free);
    CheckInForGood();
}

void MainController::ClaimDailyGiftX2(const RewardList& rewards) {
    HitRewardSeries(rewards, "daily_gift_x2", CostCenterSourceType::rewarded_ad);
    CheckInForGood();
}

void MainController::GetFreeSpecialChest(const Reward& reward) {
    // The count and the flag come before `HitReward`: its popup saves the count, and `Grant` reads
    // the flag.
    MainModel::CountGetFreeSpecialChest();
    reward->unlockUnitAfterGet = true;
    HitReward(reward, "special_chest_free", CostCenterSourceType::rewarded_ad);
    onGetFreeSpecialChest.Raise();
}

void MainController::PurchaseX1SpecialChest(int price, const Reward& reward) {
    BuySpecialChests(price, *reward, 1, "special_chest_x1");
}

void MainController::PurchaseX10SpecialChest(int price, const Reward& reward) {
    BuySpecialChests(price, *reward, 10, "special_chest_X10");
}

} // namespace vex
