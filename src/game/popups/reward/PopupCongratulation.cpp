/*
 * Shows paid rewards on one of two pages, chosen anew at each enabling. The normal page is a
 * single grid whose troop cards may get a flight planned. The offer page sets the paid row beside
 * a row that an ad would add; GrantBonus pays that second row, and MergeOfferRows folds it into
 * the first. Closing launches the planned flights and then goes on to the next queued list, if
 * there is one.
 */
#include "game/popups/reward/PopupCongratulation.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/render/Group.h"
#include "engine/ui/LayoutGroup.h"
#include "game/ads/AdsManager.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/reward/CardFlights.h"
#include "game/popups/reward/ItemReward.h"
#include "game/popups/reward/RewardRules.h"
#include "game/state/MainModel.h"
#include "game/tracking/TrackingManager.h"

#include <utility>

namespace vex {
namespace {

/// From one cell to the next.
constexpr Vec2 kPitch{170, 200};
// Keeps a page with only one or two cards from being blown up to the whole stage.
constexpr float kLargestPage = 2.1f;

void SetX(Node& node, float x) {
    // A move still running from an earlier showing would pull the node away from the position set
    // next.
    Tween::KillAll(node);
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

void PopIn(Node& node, float from, float seconds) {
    node.SetScale(from);
    Tween::Scale(node, 1, seconds).SetEase(Ease::OutElastic);
}

} // namespace

VEX_COMPONENT(PopupCongratulation);

void PopupCongratulation::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("objectReward", _objectReward);
    fields("stage", _stage);
    fields("rewardGrid", _rewardGrid);
    fields("rewardBonusGrid1", _rewardBonusGrid1);
    fields("rewardBonusGrid2", _rewardBonusGrid2);
    fields("plusSign", _plusSign);
    fields("buttonAdsBonus", _buttonAdsBonus);
    fields("btnContinue", _btnContinue);
    fields("flights", _flights);
    fields.Handler("GetBonusOnClick", this, &PopupCongratulation::GetBonusOnClick);
}

void PopupCongratulation::OnEnabled() {
    // Cards from the previous showing may still be in the air; their flights end before new ones
    // are planned.
    _flights->Finish();
    _rewards = Data<RewardList>();
    for (Group* faded : {_rewardBonusGrid2.Get(), _plusSign.Get()}) {
        // The popup is reused, and a fade left from the last showing would override the alpha set
        // below.
        Tween::KillAll(faded);
        faded->alpha = 0;
    }
    _buttonAdsBonus->SetActive(false);
    _btnContinue->SetActive(false);
    Log::Info("isAdsBonus: {}", isAdsBonus ? "True" : "False");
    // Reads the flag and clears it in one step, so the offer holds for this showing and the next
    // queued list gets the normal page.
    if (std::exchange(isAdsBonus, false))
        BuildOfferPage();
    else
        BuildNormalPage();
    MainModel::SaveGame();
    AudioManager::Instance().Play("conffetti");
}

void PopupCongratulation::OnDisabled() {
    // Cards in flight are spared, because Launch has already moved them out of the grid.
    _rewardGrid->Self().DestroyChildren();
    _rewardBonusGrid1->DestroyChildren();
    _rewardBonusGrid2->Self().DestroyChildren();
}

void PopupCongratulation::BuildNormalPage() {
    const int count = Count(_rewards);
    const int columns = RewardColumns(count);
    _rewardGrid->columns = columns;
    // The row count is rounded up: 7 rewards in 3 columns need (7 + 3 - 1) / 3 = 3 rows, so the
    // page is 510 by 600.
    Fit(_rewardGrid->Self(),
        kPitch * Vec2(std::min(count, columns), (count + columns - 1) / columns));
    float delay = 0;
    for (const Reward& reward : _rewards) {
        ItemReward& cell = _objectReward.Instantiate<ItemReward>(_rewardGrid->Self());
        cell.Init(reward);
        cell.Self().SetScale(0);
        Tween::Scale(cell.Self(), 1, 0.3f).SetEase(Ease::OutBack).SetDelay(delay);
        // The starts are spread over half a second whatever the count: 5 cards start 0.1 apart,
        // the last at 0.4, and it is done at 0.7, before the continue button comes.
        delay += 0.5f / static_cast<float>(count);
        if (const UnitGroupInfo* troop = reward->UnitInfo())
            _flights->Plan(cell.Self(), troop);
    }
    After(1, [this] { _btnContinue->SetActive(true); });
}

void PopupCongratulation::BuildOfferPage() {
    const float rowWidth = kPitch.x * static_cast<float>(_rewards.size());
    // Room for both rows and one empty cell between them for the plus sign. Two rewards give rows
    // of 340 and a page of 850; the row centres end up 255 either side of the middle, which leaves
    // a gap of 170.
    Fit(*_rewardBonusGrid1->Parent(), {2 * rowWidth + kPitch.x, kPitch.y});
    // The paid row starts alone in the middle. The offered row already stands in its final place,
    // unseen because its group has alpha 0.
    SetX(*_rewardBonusGrid1, 0);
    SetX(_rewardBonusGrid2->Self(), (rowWidth + kPitch.x) / 2);
    for (const Reward& reward : _rewards) {
        _objectReward.Instantiate<ItemReward>(*_rewardBonusGrid1).Init(reward);
        _objectReward.Instantiate<ItemReward>(_rewardBonusGrid2->Self()).SetUpBonusReward(reward);
    }
    StartRoutine(PresentOffer());
}

void PopupCongratulation::Fit(Node& page, Vec2 size) const {
    // A page counts as at least one cell, so an empty list can't lead to a division by zero.
    const Vec2 factor = _stage->Size() / glm::max(size, kPitch);
    // The smaller factor is used for both axes, so the page fits each way and the cards keep their
    // shape.
    page.SetScale(std::min({factor.x, factor.y, kLargestPage}));
}

Routine PopupCongratulation::PresentOffer() {
    co_await Seconds(1);
    // The offset set by BuildOfferPage is read back and mirrored, which keeps the two rows
    // symmetrical.
    const float offerX = _rewardBonusGrid2->Self().AnchoredPosition().x;
    Tween::MoveAnchoredX(_rewardBonusGrid1, -offerX, 0.5f).SetEase(Ease::Linear);
    // As long as the slide above, so the offered cards appear only once the space for them is
    // free.
    co_await Seconds(0.5f);
    for (Node* cell : _rewardBonusGrid2->Self().Children())
        PopIn(*cell, 2, 0.7f);
    Tween::Fade(_rewardBonusGrid2, 1, 0.5f);
    Tween::Fade(_plusSign, 1, 0.5f);
    co_await Seconds(0.8f);
    _btnContinue->SetActive(true);
    _buttonAdsBonus->SetActive(true);
    PopIn(*_buttonAdsBonus, 0, 0.5f);
}

void PopupCongratulation::GetBonusOnClick() {
    AudioManager::Click();
    // The ad may end when the popup no longer exists, and GrantBonus needs its reward list.
    AdsManager::Instance().ShowVideoReward(placement, WhileAlive([this] { GrantBonus(); }));
}

void PopupCongratulation::GrantBonus() {
    // Two further shares of the same list; with the one paid before the popup opened they make the
    // three that the merged cards show.
    MainController::GetReward(_rewards, "popup_congratulation", CostCenterSourceType::rewarded_ad,
                              2);
    // Saved straight after the payment, before the animation that could be cut short.
    MainModel::SaveGame();
    StartRoutine(MergeOfferRows());
    if (placement == "WATCH_AD_X3_REWARD_SPIN")
        TrackingManager::WatchAdsX3RewardSpin();
}

Routine PopupCongratulation::MergeOfferRows() {
    constexpr float kSeconds = 0.4f;
    _buttonAdsBonus->SetActive(false);
    // Also hidden until the merge is over, so this button can't close the popup halfway.
    _btnContinue->SetActive(false);
    // Both rows slide to the middle while the second fades, so the offer seems to melt into the
    // paid cards.
    Tween::MoveAnchoredX(_rewardBonusGrid1, 0, kSeconds);
    Tween::MoveAnchoredX(_rewardBonusGrid2->Self(), 0, kSeconds);
    Tween::Fade(_rewardBonusGrid2, 0, kSeconds);
    Tween::Fade(_plusSign, 0, kSeconds / 2);
    co_await Seconds(kSeconds);
    // Only the first row takes the new totals, as the second is now fully transparent.
    for (ItemReward* cell : _rewardBonusGrid1->GetAllInChildren<ItemReward>())
        cell->SetUpBonusRewardAfterWatchAds();
    AudioManager::Instance().Play("ui-bonus");
    _btnContinue->SetActive(true);
}

void PopupCongratulation::CloseOnClick() {
    AudioManager::Click();
    // Must come before closing: disabling the popup destroys the cards in the grid and drops the
    // planned flights. On the offer page nothing was planned, so this does nothing.
    _flights->Launch();
    CloseOrShowNext(Type(), MainController::listRewardConfigQueue);
}

} // namespace vex
