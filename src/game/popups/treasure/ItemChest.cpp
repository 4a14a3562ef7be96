/*
 * Takes a treasure chest from the tap to its prize: Choose marks the prize as owed, Open plays the
 * lid, and ShowReward pays and then reveals it. The owed flag ties these together, since Pay may
 * also be called from outside at any point and the steps after it must then do nothing.
 */
#include "game/popups/treasure/ItemChest.h"

#include "engine/animation/Rig.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/common/AudioManager.h"
#include "game/common/ItemUnitInfo.h"
#include "game/common/MoneyManager.h"
#include "game/config/names/Sounds.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr float kOpeningSeconds = 1.25f;
constexpr int kFlyingIcons = 5;

void ShowAmount(Node& reward, int amount) {
    reward.At("label").Require<Label>().text = "+" + std::to_string(amount);
    reward.SetActive(true);
    AudioManager::Instance().Play(GameConstant::AUDIO_UI_BONUS);
}

} // namespace

VEX_COMPONENT(ItemChest);

void ItemChest::Describe(Fields& fields) {
    fields("skeleton", _skeleton);
    fields("rewardGold", _rewardGold);
    fields("rewardDiamond", _rewardDiamond);
    fields("rewardTroop", _rewardTroop);
}

// The button is turned off at once, so that a second tap cannot choose the same chest again.
void ItemChest::Choose() {
    _isOwed = true;
    Self().Require<Button>().SetEnabled(false);
}

// Does nothing if the chest was never chosen, or if Pay has already settled it.
void ItemChest::Open() {
    if (!_isOwed)
        return;
    AudioManager::Instance().Play("chest-open");
    _skeleton->Play("open");
    _skeleton->Queue("emptied", true);
    After(kOpeningSeconds, [this] { ShowReward(); });
}

void ItemChest::ShowReward() {
    // Asked again because Pay may have run during the 1.25 seconds of opening; the reveal is then
    // skipped.
    if (!_isOwed)
        return;
    // The prize is granted and saved before any of it is shown, so cutting the animation short
    // costs nothing.
    Pay();
    // Troop, then gold, then diamonds: the same order as in Pay, so that what is shown is what was
    // paid.
    if (const UnitGroupInfo* troop = _data->UnitInfo()) {
        _rewardTroop->Init(troop);
        _rewardTroop->SetActive(true);
        AudioManager::Instance().Play(GameConstant::AUDIO_CONFFETTI);
    } else if (_data->gold > 0) {
        ShowAmount(*_rewardGold, _data->gold);
        MoneyManager::Instance().PlayBonusGoldAnim(kFlyingIcons);
    } else {
        ShowAmount(*_rewardDiamond, _data->diamond);
        MoneyManager::Instance().PlayBonusDiamondAnim(kFlyingIcons);
    }
}

void ItemChest::Pay() {
    // Reads and clears the debt in one step, before granting, so a further call finds nothing
    // owed.
    if (!std::exchange(_isOwed, false))
        return;
    const bool isGold = _data->gold > 0;
    if (const UnitGroupInfo* troop = _data->UnitInfo())
        MainController::HitBestPrizeTreasure(troop);
    else
        MainController::OpenMoneyTreasure(isGold ? _data->gold : _data->diamond, isGold);
    MainModel::SaveGame();
}

} // namespace vex
