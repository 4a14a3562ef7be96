/*
 * Answers a press on a slot of the extra columns with the level that unlocks it, as a toast or as
 * text that flies up from the slot.
 */
#include "game/home/camp/SlotLockedReq.h"

#include "engine/render/Label.h"
#include "game/common/FlyText.h"
#include "game/home/camp/SlotUnit.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

constexpr int kFirstExtraColumn = 3;

/// The last column keeps its level to itself until the one before it is due.
std::optional<std::int64_t> AnnouncedLevel(int column) {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    if (column == kFirstExtraColumn)
        return remote.levelUnlockFeature3SlotsExtra;
    // The comparison is strict: if the first extra column unlocks at level 8, the later ones stay
    // silent at level 8 and name their own level from 9 on.
    if (column > kFirstExtraColumn && MainModel::level > remote.levelUnlockFeature3SlotsExtra)
        return remote.levelUnlockFeature6SlotsExtra;
    return std::nullopt;
}

} // namespace

VEX_COMPONENT(SlotLockedReq);

void SlotLockedReq::Describe(Fields& fields) {
    fields("textFlyObj", _textFlyObj);
    fields("isUsingToast", _isUsingToast);
}

void SlotLockedReq::OnPointerDown(const PointerEvent&) {
    const int column = Self().Require<SlotUnit>().IndexNum() % GameConstant::MAX_COLUMN_CAMP;
    const std::optional<std::int64_t> level = AnnouncedLevel(column);
    // The columns before the first extra one have no level to announce, so a press there shows
    // nothing.
    if (!level)
        return;
    const std::string text = "Unlock at level " + std::to_string(*level);
    if (_isUsingToast)
        MainController::ShowMessage(text);
    else
        _textFlyObj.Instantiate<FlyText>(Self()).textFly->text = text;
}

} // namespace vex
