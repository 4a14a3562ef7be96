/*
 * Runs one visit to the treasure: on creation it draws the best prize, shows it and gives each
 * chest one of the shuffled prizes. A click spends a key on a chest, and when the keys run out the
 * player may leave or watch an ad for a refill. The refill arrives through an event of
 * MainController that the popup listens to, not by a direct call. Prizes still owed are paid when
 * the popup closes or is disabled.
 */
#include "game/popups/treasure/PopupTreasure.h"

#include "engine/animation/Tween.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/common/TripleKey.h"
#include "game/common/UnitGroup.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/GameController.h"
#include "game/hubs/MainController.h"
#include "game/popups/treasure/ItemChest.h"
#include "game/popups/treasure/TreasureRules.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

namespace vex {

namespace {

constexpr int kKeys = 3;
constexpr float kKeyFlightSeconds = 0.5f;

} // namespace

VEX_COMPONENT(PopupTreasure);

void PopupTreasure::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("chests", _chests);
    fields("keyCount", _keyCount);
    fields("hint", _hint);
    fields("btnBack", _btnBack);
    fields("btnFreeKeys", _btnFreeKeys);
    fields("buttonBg", _buttonBg);
    fields("troop", _troop);
    fields("effectBestPrize", _effectBestPrize);
    fields("textUnitClass", _textUnitClass);
    fields("iconLevel", _iconLevel);
    fields("starIconLevelContainer", _starIconLevelContainer);
    fields.Handler("ItemOnClick", this, &PopupTreasure::ItemOnClick);
    fields.Handler("GetFreeKeysOnClick", this, &PopupTreasure::GetFreeKeysOnClick);
}

void PopupTreasure::OnCreated() {
    Listen(MainController::onGetFreeKeys, &PopupTreasure::GetFreeKeys);
    Listen(MainController::onTreasureHitBestPrize, &PopupTreasure::HitBestPrize);
    _nKeys = kKeys;
    const UnitGroupInfo* bestPrize = TreasureRules::DrawBestPrize();
    UnitGroup::CreateView(bestPrize, *_troop);
    SetInfo(*bestPrize);
    const RewardList prizes = TreasureRules::RandomRewardsToChests(bestPrize);
    for (ItemChest* chest : _chests->GetAllInChildren<ItemChest>()) {
        // The number of chests stored so far is the index of the next prize, so the prize is read
        // before the chest is added: the first chest takes prize 0, the ninth prize 8.
        chest->Init(prizes.at(_items.size()));
        _items.emplace_back(chest);
    }
}

void PopupTreasure::SetInfo(const UnitGroupInfo& troop) {
    _textUnitClass->text = ToUpper(UnitClassExtensions::GetName(troop.unitClass));
    const bool fitsInStars = troop.level <= Count(_starIconLevelContainer->Children());
    _iconLevel->SetActive(!fitsInStars);
    _iconLevel->sprite = UnitImageData::Get().LevelIcon(troop.level);
    _starIconLevelContainer->SetActive(fitsInStars);
    // Siblings count from 0, so level 2 lights stars 0 and 1 and turns the others off.
    for (Node* star : _starIconLevelContainer->Children())
        star->SetActive(star->SiblingIndex() < troop.level);
}

void PopupTreasure::HitBestPrize() {
    _troop->GetInChildren<UnitGroup>()->AutoAnimate();
    _effectBestPrize->SetActive(true);
}

void PopupTreasure::ItemOnClick(int index) {
    AudioManager::Click();
    if (_nKeys <= 0)
        return;
    ItemChest& chest = *_items.at(index);
    chest.Choose();
    // The chest opens from this callback, while the counts below change at once. WhileAlive ties
    // the callback to the chest, because the lambda holds only a reference to it.
    _keyCount->UseKey(chest.Position(), chest.WhileAlive([&chest] { chest.Open(); }));
    ++_nChestOpened;
    if (--_nKeys == 0)
        OnKeysSpent();
    MainModel::SetKeyCount(-1);
    MainController::Update9ChestKeysInPopup();
    MainModel::SaveGame();
}

void PopupTreasure::OnKeysSpent() {
    _hint->SetActive(false);
    _btnBack->SetActive(true);
    _buttonBg->SetEnabled(true);
    // With three keys a round, the third round opens the last of the nine chests. None is left
    // then, so no more keys are offered.
    if (_nChestOpened == Count(_items))
        return;
    _btnFreeKeys->SetActive(true);
    // The last key fades with its bar, so let it land first.
    Tween::Fade(_keyCount->Self().Require<Group>(), 0, 0).SetDelay(kKeyFlightSeconds);
}

void PopupTreasure::GetFreeKeysOnClick() {
    AudioManager::Click();
    AdsManager::Instance().ShowVideoReward("ads-get-free-keys", [] {
        MainController::GetFreeKeys();
        TrackingManager::GetFreeKeys();
    });
}

void PopupTreasure::GetFreeKeys() {
    AudioManager::Instance().Play("key-pickup");
    _nKeys = kKeys;
    _keyCount->Refill();
    _btnFreeKeys->SetActive(false);
    Group& bar = _keyCount->Self().Require<Group>();
    // The fade from OnKeysSpent may still be waiting out its delay. It must be killed before alpha
    // returns to 1, or it would hide the refilled bar.
    Tween::KillAll(bar);
    bar.alpha = 1;
    MainController::Update9ChestKeysInPopup();
}

void PopupTreasure::PayOwedPrizes() {
    // Both CloseOnClick and OnDisabled come here, so Pay may be called more than once for the same
    // chest.
    for (ItemChest* chest : _items)
        chest->Pay();
}

void PopupTreasure::CloseOnClick() {
    AudioManager::Click();
    PayOwedPrizes();
    GameController::ClosePopup(PopupType::Treasure);
    MainController::Update9ChestKeys();
}

} // namespace vex
