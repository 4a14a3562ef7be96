/*
 * Adds to the result panel what only the camp needs: the tutorial around the player's first pack,
 * a way to more gold, and the push to merge in the barrack. _firstTimeOpenResult marks the guided
 * showing; ShowResult sets it, the button handlers act on it, and OnDisabled ends it.
 */
#include "game/popups/recruit/RecruitResult.h"

#include "game/common/AudioManager.h"
#include "game/home/tutorial/Tutorial.h"
#include "game/hubs/MainController.h"
#include "game/popups/recruit/FastNotEnoughCoinpopup.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(RecruitResult);

void RecruitResult::Describe(Fields& fields) {
    PackResult::Describe(fields);
    fields("btnMoreGold", _btnMoreGold);
    fields.Handler("MoreGoldOnClick", this, &RecruitResult::MoreGoldOnClick);
}

void RecruitResult::OnDisabled() {
    PackResult::OnDisabled();
    _firstTimeOpenResult = false;
}

void RecruitResult::ShowResult(RecruitPack& pack) {
    // Must be read before the base method, whose draw runs OpenFirstUnitPack for a first pack.
    if (MainModel::isFirstTimeOpenUnitPack)
        _firstTimeOpenResult = true;
    PackResult::ShowResult(pack);
    // Asked after the base method has granted the troop, since that troop may be the one that
    // completes a pair. The exchange clears the forced visit in any case, so one visit asks for a
    // merge only once.
    if (std::exchange(MainModel::forceUseCamp, false) && MainModel::IsCanMergeBarrack())
        MainModel::forceMergeInBarrack = true;
}

void RecruitResult::OnButtonsShown() {
    if (!_firstTimeOpenResult)
        return;
    Tutorial::resultPackType = ToString(_pack->type);
    MainController::PlayTutorialForceBuyUnitPack(true);
}

void RecruitResult::UpdateButtonBuy() {
    PackResult::UpdateButtonBuy();
    _btnMoreGold->SetActive(_pack->State() == UnitPackState::LackMoney &&
                            _pack->Currency() == CurrencyUnit::Gold);
}

void RecruitResult::BuyPackOnClick() {
    if (_firstTimeOpenResult)
        MainController::PlayTutorialForceBuyUnitPack(false);
    PackResult::BuyPackOnClick();
}

void RecruitResult::NopeOnClick() {
    // Copied because hiding the panel runs OnDisabled, which clears the member before the second
    // test.
    const bool isGuided = _firstTimeOpenResult;
    if (isGuided)
        MainController::PlayTutorialForceBuyUnitPack(false);
    PackResult::NopeOnClick();
    if (isGuided)
        MainController::PlayTutorialForceBuyUnitPack(true);
}

void RecruitResult::MoreGoldOnClick() {
    AudioManager::Click();
    FastNotEnoughCoinpopup::Show(WhileAlive([this] {
        SetActive(false);
        MainController::ClosePopup(PopupType::RecruitCamp);
    }));
}

} // namespace vex
