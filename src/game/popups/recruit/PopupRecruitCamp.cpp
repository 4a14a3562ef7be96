/*
 * Runs the popup that sells the camp's three packs. Each time it is enabled it prepares the packs,
 * rebuilds the level bar and, if the purchase is to be guided, starts the tutorial. A pack does
 * not open the result panel itself: the events of MainController for a bought or ad-paid pack lead
 * to ShowReward, and the panel then draws the troop.
 */
#include "game/popups/recruit/PopupRecruitCamp.h"
#include "engine/ui/Button.h"

#include "engine/animation/Rig.h"
#include "engine/core/Numbers.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/SkinExtensions.h"
#include "game/hubs/MainController.h"
#include "game/popups/recruit/RecruitResult.h"
#include "game/popups/recruit/UnitPack.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr int kLevelUnlockGoldPack = 30;

// The place as a fraction of the bar. Level 30 stands at 30 / 121, about a quarter of the way, and
// from level 121 on the place stays at 1.
float PlaceOnBar(int level) {
    constexpr float kFullLevel = 121;
    return std::min(static_cast<float>(level) / kFullLevel, 1.0f);
}

} // namespace

VEX_COMPONENT(PopupRecruitCamp);

void PopupRecruitCamp::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("recruitResult", _recruitResult);
    fields("unitsPacks", _unitsPacks);
    fields("btnClose", _btnClose);
    fields("fillBar", _fillBar);
    fields("levelMark", _levelMark);
    fields("levelMarks", _levelMarks);
    fields.Handler("EnableButtons", this, &PopupRecruitCamp::EnableButtons);
    fields.Handler("DisableButtons", this, &PopupRecruitCamp::DisableButtons);
}

void PopupRecruitCamp::OnCreated() {
    Listen(MainController::onBuyUnitPack, &PopupRecruitCamp::ShowReward);
    Listen(MainController::onWatchAdsBuyUnitPack, &PopupRecruitCamp::ShowReward);
}

void PopupRecruitCamp::OnEnabled() {
    Init();
    ShowLevelBar();
    if (MainModel::isFirstTimeOpenUnitPack || MainModel::forceUseCamp)
        MainController::PlayTutorialForceBuyUnitPack(true);
}

void PopupRecruitCamp::OnDisabled() {
    // A forced visit counts for one showing at most, so the flag is dropped even if nothing was
    // bought. Hiding the panel also makes it let go of its pack.
    MainModel::forceUseCamp = false;
    _recruitResult->SetActive(false);
}

void PopupRecruitCamp::Init() {
    // Bound by position, so the template must list the packs in this order. Swapped entries would
    // get each other's unlock levels.
    const auto& [bronze, silver, gold] = _unitsPacks;
    bronze->Enable(RecruitPack::kAlwaysOpen);
    silver->Enable(Saturate(MainModel::remoteConfigValue.levelUnlockUnitPackRare));
    gold->Enable(kLevelUnlockGoldPack);
}

void PopupRecruitCamp::ShowLevelBar() {
    _fillBar->fill = PlaceOnBar(MainModel::level);
    // The marks are made anew at each showing; without this the old ones would pile up beneath
    // them.
    _levelMarks->DestroyChildren();
    const std::vector<int>& levels = MainModel::recruitCampConfig.levelUnlock;
    // Chest level 0 gets no mark, so the loop begins at 1, and a list with fewer than two levels
    // leaves the bar bare.
    for (int chestLevel = 1; chestLevel < Count(levels); ++chestLevel) {
        Node& mark = _levelMark.Instantiate(*_levelMarks);
        const Vec2 place{PlaceOnBar(levels[chestLevel]), 0.5f};
        // Both anchors on one point pin the mark to a fraction of its parent's width, so it keeps
        // its place whatever the size of the bar.
        mark.SetAnchors(place, place);
        mark.At("label").Require<Label>().text = std::to_string(levels[chestLevel]);
        // At chest level 2 the marks 1 and 2 get full intensity and those above it none.
        mark.Require<Group>().intensity = chestLevel <= PackRules::ChestLevel() ? 1 : 0;
        SkinExtensions::SetSkin(*mark.GetInChildren<Rig>(),
                                PackRules::ChestSkin(PackType::EPIC, chestLevel));
    }
}

void PopupRecruitCamp::ShowReward(UnitPack* pack) {
    _recruitResult->ShowResult(*pack);
}

void PopupRecruitCamp::EnableButtons() {
    _btnClose->SetEnabled(true);
}

void PopupRecruitCamp::DisableButtons() {
    _btnClose->SetEnabled(false);
}

void PopupRecruitCamp::CloseOnClick() {
    // Closing ends a guided purchase, which would keep the next pointer from showing.
    Popup::CloseOnClick();
    // RecruitResult sets this flag when a forced visit to the camp has left the player with
    // something to merge.
    if (MainModel::forceMergeInBarrack)
        MainController::PlayTutorialPointButtonFeature(FeatureType::Barrack);
}

} // namespace vex
