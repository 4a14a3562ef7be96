/*
 * Keeps what is fixed about a reward apart from what changes. `ShowReward` sets picture and
 * amount, and `ItemMisisonReward` calls it once from its `Init`; `ShowState` sets button, icons
 * and motion from three flags, and is called again at each redraw.
 */
#include "game/popups/mission/PassRewardBox.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/IdleMotions.h"
#include "game/config/SpriteSources.h"
#include "game/state/rewards/RewardTables.h"

namespace vex {

VEX_COMPONENT(PassRewardBox);

void PassRewardBox::Describe(Fields& fields) {
    fields("imgReward", _imgReward);
    fields("textQuantity", _textQuantity);
    fields("iconReceived", _iconReceived);
    fields("iconLock", _iconLock);
    fields("beckon", _beckon);
}

void PassRewardBox::ShowReward(const RewardMissionConfig& reward) {
    const RewardIconSource& icons = RewardIconSource::Get();
    // Stands for random troops, so three of them read "x3"; the money cases replace it with their
    // own sum.
    int amount = reward.quantity;
    switch (reward.Type()) {
    case RewardType::Gold:
        amount = reward.gold;
        _imgReward->sprite = icons.gold;
        break;
    case RewardType::Diamond:
        amount = reward.diamond;
        _imgReward->sprite = icons.diamond;
        break;
    case RewardType::RandomTroop:
        // A rarity has a picture only when it is certain, with a ratio of exactly 1. A mixed
        // chance leaves the sprite as it was. `randomTroop` must be set for this type.
        if (reward.randomTroop->commonRatio == 1)
            _imgReward->sprite = icons.commonTroop;
        else if (reward.randomTroop->rareRatio == 1)
            _imgReward->sprite = icons.rareTroop;
        else if (reward.randomTroop->epicRatio == 1)
            _imgReward->sprite = icons.epicTroop;
        break;
    case RewardType::Troop:
        Log::Error("Reward type is invalid");
        break;
    }
    _textQuantity->text = "x" + std::to_string(amount);
}

void PassRewardBox::ShowState(bool isPass, bool isReceived, bool isLocked) {
    const bool isOpen = isPass && !isReceived;
    // The lock is left out on purpose of this condition alone: a premium box that is passed,
    // unclaimed and locked can be pressed, but neither beckons nor pulses.
    Self().Require<Button>().SetEnabled(isOpen);
    _iconReceived->SetActive(isReceived);
    _iconLock->SetActive(isLocked);
    _beckon->SetActive(isOpen && !isLocked);
    Self().Require<Pulse>().SetEnabled(isOpen && !isLocked);
}

} // namespace vex
