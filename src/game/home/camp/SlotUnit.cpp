/*
 * Keeps one camp slot's picture in step with its troop: the view on the stand, the level badge,
 * the tile and the effects. Views come in through `LoadUnit`, which builds one from the troop's
 * data, or `SetUnit`, which takes one that exists; both end in the same placing and fitting.
 * `Upgrade` and `Deploy` build on these and on the model, and finish with the flash of a merge or
 * the small bounce of a landing. The camp's events tell the slot when to mark a merge partner and
 * when to ignore the pointer.
 */
#include "game/home/camp/SlotUnit.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "game/common/PopupManager.h"
#include "game/common/UnitGroup.h"
#include "game/config/UnitImageData.h"
#include "game/home/camp/Camp.h"
#include "game/home/camp/SlotInfoPanel.h"
#include "game/home/camp/SlotLockedReq.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

/// About as long as `home/camp/fx-merge` shows its burst and arrow.
constexpr float kMergeBurstSeconds = 1.0f;
/// Of the cell, on each side.
constexpr float kSwayShare = 0.03f;

/// What a merge opens (the offer of one more, a new level's card) waits until its burst is seen.
void HoldPopupsForMergeBurst() {
    if (PopupManager* popups = PopupManager::Instance())
        popups->HoldOpenings(kMergeBurstSeconds);
}

} // namespace

VEX_COMPONENT(SlotUnit);

void SlotUnit::Describe(Fields& fields) {
    fields("index", _index);
    fields("img", _img);
    fields("imgInactive", _imgInactive);
    fields("imgActive", _imgActive);
    fields("lock", _lock);
    fields("stand", _stand);
    fields("hover", _hover);
    fields("effectLanding", _effectLanding);
    fields("badge", _badge);
    fields("infoPanel", _infoPanel);
    fields("effectIdenticalUnit", _effectIdenticalUnit);
    fields("effectCanMerge", _effectCanMerge);
    fields("fxLaserIK", _fxLaserIK);
    fields("fxMerge", _fxMerge);
    fields("fxLand", _fxLand);
}

void SlotUnit::OnCreated() {
    Listen(MainController::onDragUnit, &SlotUnit::ShowMergeEffect);
    Listen(MainController::onDropUnit, &SlotUnit::HideMergeEffect);
    // A second finger on the camp turns the slots deaf to the pointer and puts their tiles to
    // rest; they listen again once fewer than two are left.
    Listen(MainController::on2FingersOnCamp, [this] {
        DisableRayCast();
        SetInitialState();
    });
    Listen(MainController::onLess2FingersOnCamp, &SlotUnit::EnableRayCast);
}

void SlotUnit::LoadUnit(const UnitGroupInfo* data) {
    // The old view is destroyed here because `SetUnit` merely forgets it. Null data leaves the
    // slot empty.
    if (_unit)
        _unit->Self().Destroy();
    SetUnit(data ? &UnitGroup::CreateView(data, *_stand) : nullptr);
}

void SlotUnit::SetUnit(UnitGroup* newUnit) {
    _unit = newUnit;
    _badge->SetActive(newUnit != nullptr);
    if (!newUnit)
        return;
    // Parented before it is fitted, since a view that was dragged still hangs on another slot's
    // hover node.
    newUnit->Self().SetParent(*_stand, Keep::Local);
    newUnit->FitWithin(Room());
    _badge->sprite = UnitImageData::Get().LevelIcon(newUnit->level);
}

// Needs a troop in the slot. At the top level the view stays as it is and the present data is
// returned, without a celebration.
const UnitGroupInfo* SlotUnit::Upgrade() {
    const int level = _unit->level + 1;
    if (level > GameConstant::MAX_UNIT_LEVEL) {
        Log::Error("=====NOTE FOR DEV: level > GameConstant.MAX_UNIT_LEVEL: unit lv = {} | "
                   "max unit lv = {}",
                   level, GameConstant::MAX_UNIT_LEVEL);
        return _unit->Data();
    }
    LoadUnit(MainModel::GetUnitGroupInfoFromSystem(_unit->unitClass, level));
    CelebrateMerge();
    return _unit->Data();
}

Rect SlotUnit::Room() const {
    // A little is kept free for the figures' breathing and swaying.
    const Rect cell = Self().WorldRect();
    // A cell 100 wide keeps 3 free on the left and 3 on the right, which leaves the troop 94.
    const Vec2 margin = cell.Size() * kSwayShare;
    return {cell.min + margin, cell.max - margin};
}

void SlotUnit::Land() {
    if (!_unit)
        return;
    _fxLand.Instantiate(Self());
    Bounce(-0.16f, 0.3f);
}

void SlotUnit::Deploy() {
    const UnitGroupInfo* standing = MainModel::campData[_index];
    // Asked before the swap, while the slot's old troop and the waiting one are still a pair to
    // compare. The popups are held before it too, because the swap may be what opens them.
    const bool merge = MainModel::CanMerge(standing, Camp::s_unitGroupDeployed);
    if (merge)
        HoldPopupsForMergeBurst();
    MainController::SwapUnitBetweenCampAndBarrack(_index, standing, Camp::s_unitGroupDeployedIndex,
                                                  Camp::s_unitGroupDeployed);
    if (merge)
        CelebrateMerge();
    else
        Land();
}

// Either this component or the one that answers with the required level is enabled, so a press
// gets one of the two replies.
void SlotUnit::SetOpen(bool open) {
    SetEnabled(open);
    Self().Require<SlotLockedReq>().SetEnabled(!open);
    SetTransparent(open ? 1 : 0);
    _lock->SetActive(!open);
}

void SlotUnit::SetTileLit(bool lit) {
    _img->sprite = lit ? _imgActive : _imgInactive;
}

// Remembered apart from the image, so that `HideTile` followed by `ShowTile` returns a locked slot
// to 0 and an open one to 1.
void SlotUnit::SetTransparent(float alpha) {
    _transparent = alpha;
    ShowTile();
}

void SlotUnit::ShowTile() {
    _img->SetAlpha(_transparent);
}

void SlotUnit::HideTile() {
    _img->SetAlpha(0);
}

void SlotUnit::SetInitialState() {
    SetTileLit(false);
    _infoPanel->SetActive(false);
}

void SlotUnit::Bounce(float stretch, float seconds) {
    Tween::KillAll(_stand, true);
    // The width changes by half as much as the height, the other way: -0.16 gives {0.08, -0.16}, a
    // squat landing, and 0.4 gives {-0.2, 0.4}, a tall stretch.
    Tween::PunchScale(_stand, {-stretch / 2, stretch}, seconds, 6, 0.5f);
}

void SlotUnit::CelebrateMerge() {
    HoldPopupsForMergeBurst();
    _fxMerge.Instantiate(Self());
    Bounce(0.4f, 0.55f);
    Tween::KillAll(_badge->Self(), true);
    Tween::PunchScale(_badge->Self(), Vec2(0.9f), 0.7f, 3, 0.2f);
}

} // namespace vex
