/*
 * Runs the course that the chest popups share. A subclass calls Display when it is enabled, a tap
 * on the open button starts the Open routine, and Open calls the subclass's Grant once the lid
 * animation has played. Open and the close button both end in ShowNextChest, which hands over to
 * the queue of milestone chests.
 */
#include "game/popups/chest/ChestPopup.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Text.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/common/AudioManager.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

void ChestPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("chestSkeleton", _chestSkeleton);
    fields("btnOpen", _btnOpen);
    fields("btnClose", _btnClose);
    fields("bg", _bg);
    fields("textGrade", _textGrade);
    fields("effectOpen", _effectOpen);
    fields.Handler("OnOpenChest", this, &ChestPopup::OnOpenChest);
}

void ChestPopup::Display(Rarity grade) {
    _chestSkeleton->SetSkin(grade == Rarity::Common ? "1" : "2");
    _chestSkeleton->ClearTrack(0);
    _chestSkeleton->Play("idle", true);
    _bg->sprite = UnitImageData::Get().BigCard(grade);
    _textGrade->text = ToUpper(ToString(grade));
    _effectOpen->SetActive(false);
    _btnClose->interactable = true;
    // The button comes in after a short wait. It has to be enabled again there, since Open
    // disables it.
    _btnOpen->SetActive(false);
    After(0.2f, [this] {
        _btnOpen->SetActive(true);
        _btnOpen->SetEnabled(true);
    });
    MainModel::SaveGame();
    AudioManager::Instance().Play("conffetti");
}

Reward ChestPopup::GrantTroop(UnitClass unitClass, int level) {
    const UnitGroupInfo* troop = MainModel::GetUnitGroupInfoFromSystem(unitClass, level);
    MainController::RecruitNewUnit(unitClass, level);
    MainController::AnnounceIfNew(troop, false);
    return RewardConfig::OfTroop(troop);
}

void ChestPopup::OnOpenChest() {
    AudioManager::Click();
    StartRoutine(Open());
}

Routine ChestPopup::Open() {
    // Disabled before the fade, so that a tap during the half second cannot start a second routine
    // and a second grant.
    _btnOpen->SetEnabled(false);
    _btnClose->interactable = false;
    _chestSkeleton->Play("shake", true);
    Tween::Fade(_btnOpen->Self().Require<Group>(), 0, 0.5f);
    co_await Seconds(0.5f);

    _btnOpen->SetActive(false);
    _effectOpen->SetActive(true);
    _chestSkeleton->Play("open");
    _chestSkeleton->Queue("opened", true);
    AudioManager::Instance().Play("chest-open");
    co_await Seconds(_chestSkeleton->Data().Duration("open"));

    // Grant runs while the arguments are built, so the contents are paid before the reward popup
    // appears and before closing is allowed again.
    MainController::OpenPopup(PopupType::Congratulation, Grant());
    _btnClose->interactable = true;
    co_await Seconds(0.5f);
    // This popup counts as one of those open, so the wait ends when the reward popup above it has
    // gone.
    co_await Until([] { return PopupManager::nPopupOpening() < 2; });
    ShowNextChest();
}

void ChestPopup::CloseOnClick() {
    AudioManager::Click();
    ShowNextChest();
}

void ChestPopup::ShowNextChest() {
    CloseOrShowNext(PopupType::ChestLevelProgressReward, MainController::levelProgressConfigsQueue);
}

} // namespace vex
