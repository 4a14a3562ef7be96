/*
 * Shows the troop passed in as the popup's data, with its animated view, class name and level
 * icon, and on closing goes on to the queue of troops still to be shown.
 */
#include "game/popups/unlock/PopupUnlockNewUnit.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/common/UnitGroup.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(PopupUnlockNewUnit);

void PopupUnlockNewUnit::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("textUnitName", _textUnitName);
    fields("iconLevel", _iconLevel);
    fields("skeletonKeeper", _skeletonKeeper);
}

void PopupUnlockNewUnit::OnEnabled() {
    const auto* troop = Data<const UnitGroupInfo*>();
    if (!troop)
        throw DataError("the troop notice was opened without a troop");
    // The view hangs under _skeletonKeeper, whose children OnDisabled destroys, so views do not
    // pile up from one troop to the next.
    UnitGroup::CreateView(troop, *_skeletonKeeper).AutoAnimate();
    _textUnitName->text = UnitClassExtensions::GetName(troop->unitClass);
    _iconLevel->sprite = UnitImageData::Get().LevelIcon(troop->level);
    AudioManager::Instance().Play("conffetti");
    // Writes out what was changed in memory before the popup opened.
    MainModel::SaveGame();
}

void PopupUnlockNewUnit::CloseOnClick() {
    AudioManager::Click();
    CloseOrShowNext(Type(), MainController::unitUnlockQueue);
}

} // namespace vex
