#pragma once

#include "engine/core/RunValue.h"
#include "game/hubs/HomeEvents.h"
#include "game/state/rewards/ItemOfferConfig.h"

#include <deque>

namespace vex {

struct LuckySpinRewardData;
struct MissionConfig;

/// The hub of the home side. Its actions are how screens change the army, the money and what is
/// unlocked: each changes `MainModel`, reports to analytics and raises its events. Those that open
/// a popup save the game, as do those that say so; the others leave that to their caller.
class MainController : public HomeEvents {
public:
    /// What waits for its popup, across scenes, until the one before it closes.
    static inline std::deque<const UnitGroupInfo*>& unitUnlockQueue = RunValue();
    static inline std::deque<LevelProgressConfigs>& levelProgressConfigsQueue = RunValue();
    static inline std::deque<RewardList>& listRewardConfigQueue = RunValue();

    /// Both save once the popup has shown or hidden itself.
    static void OpenPopup(PopupType popupType, PopupData data = {});
    static void ClosePopup(PopupType popupType);
    /// Opens the popup with the queue's first entry, which it takes; false when there is none.
    template <class Entry>
    static bool OpenNextPopup(PopupType popupType, std::deque<Entry>& queue) {
        if (queue.empty())
            return false;
        PopupData data = std::move(queue.front());
        queue.pop_front();
        OpenPopup(popupType, std::move(data));
        return true;
    }

    // Money and the shop. `item` tells analytics what it was for. Nothing checks the balance.
    static void GainMoney(int gold, int diamond, const std::string& item,
                          CostCenterSourceType type);
    static void SpendMoney(int gold, int diamond, const std::string& item, CostCenterSinkType type);
    static void OpenMoneyTreasure(int value, bool isGold);
    /// `type` is the pack's own, such as "COMMON". Both save.
    static void BuyUnitPack(UnitPack* pack, std::string_view type, int price,
                            CurrencyUnit currency);
    static void BuyFastUnitPack(MixUnitPack* pack, std::string_view type, int price,
                                CurrencyUnit currency);
    static void WatchAdsBuyUnitPack(UnitPack* pack);
    static void WatchAdsBuyFastUnitPack(MixUnitPack* pack);
    static void GetMoneyInShop(const Reward& reward, CostCenterSourceType type);
    static void GetFreeTroopInShop();
    static void BuyItemOffer(int price, CurrencyUnit currency, const UnitGroupInfo* troop);
    static void CloseShopOffer(const std::vector<ItemOfferConfig>& offers);
    static void UnlockVip();
    static void OnBuyNewbieGift();

    // The camp and the barrack.
    static void OnDragUnit(UnitGroup* unit, SlotUnit* dragSlot);
    /// The camp makes the move when it hears of it.
    static void MoveUnit(int destination);
    /// Follows a merge that the camp has made. Saves.
    static void MergeUnit();
    /// Into the first free slot, or else the barrack, which is announced the first time.
    static void RecruitNewUnit(UnitClass unitClass, int unitLevel);
    static void StoredUnitFromCampToBarrack(int campIndex, const UnitGroupInfo* unitCamp);
    /// Deploys a barrack troop: it merges with `unitCamp` if it can, and else takes its place.
    /// `unitCamp` is null for an empty slot; a negative `barrackIndex` does nothing.
    static void SwapUnitBetweenCampAndBarrack(int campIndex, const UnitGroupInfo* unitCamp,
                                              int barrackIndex, const UnitGroupInfo* unitBarrack);
    static void MergeAllBarrack();
    /// Records the troop's level as the highest owned, and announces it now or queues it.
    static void UnlockNewUnitLevel(const UnitGroupInfo* troop, bool immediate);
    static void UnlockNewUnitInBook(const UnitGroupInfo* troop);
    /// Both of the above, if the player never owned that level. Returns whether it was new.
    static bool AnnounceIfNew(const UnitGroupInfo* troop, bool immediate);
    /// Offers one more of the troops just merged, if the remote values list the resulting level.
    static void OfferFlashTroopAfterMerge(const UnitGroupInfo* merged);
    static void UnlockNewSpaces();

    // Rewards. Each is granted before the congratulation shows it, so closing that loses nothing.
    static void HitReward(const Reward& reward, const std::string& item, CostCenterSourceType type);
    static void HitRewardSeries(const RewardList& rewards, const std::string& item,
                                CostCenterSourceType type);
    /// Grants money and fixed troops `ratio` more times, without a popup.
    static void GetReward(const RewardList& rewards, const std::string& item,
                          CostCenterSourceType type, int ratio);
    /// Pays the troops won in battle. Saves.
    static void GetRewardUnitFromIngame();
    static void HitBestPrizeTreasure(const UnitGroupInfo* troop);
    /// Pays a slot of the wheel `ratio` times over.
    static void CompleteSpin(const LuckySpinRewardData& slot, int ratio, CostCenterSourceType type);
    /// `id` counts the days from 0. The last day pays both legendary troops instead.
    static void ClaimDailyGift(const Reward& reward, int id);
    static void ClaimDailyGiftX2(const RewardList& rewards);
    static void GetFreeSpecialChest(const Reward& reward);
    static void PurchaseX1SpecialChest(int price, const Reward& reward);
    static void PurchaseX10SpecialChest(int price, const Reward& reward);

    // Missions and the pass.
    static void ClaimMissionReward(const MissionConfig& mission);
    static void ClaimVIPReward(const Reward& reward);
    /// The pass page grants the rewards when it hears of these.
    static void ClaimFreePassReward();
    static void ClaimPremiumPassReward();
    static void UnlockPremiumPass();

    // Features and tutorials.
    static void UnlockNewFeature();
    static void PassTutorialMerge();
    static void PlayTutorialIdleReward(bool active);
    static void PlayTutorialBarrack();
    /// Adds to the attempts left. Saves.
    static void UpdateAttemptBossFightCount(int quantity);
    static void GetFreeKeys();
    /// Sets out for that level of the tower.
    static void GoToIngame(int level);
    static void UpdateSkin(SkinType skinType);
};

} // namespace vex
