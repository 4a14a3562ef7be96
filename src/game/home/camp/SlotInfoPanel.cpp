/*
 * Fills the plate from the troop's config entry and then shows it, choosing between stars and a
 * badge by the number of star nodes in the scene.
 */
#include "game/home/camp/SlotInfoPanel.h"

#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitGroupInfo.h"
#include "game/config/UnitImageData.h"

namespace vex {

VEX_COMPONENT(SlotInfoPanel);

void SlotInfoPanel::Describe(Fields& fields) {
    fields("textUnitClass", _textUnitClass);
    fields("starIconLevelContainer", _starIconLevelContainer);
    fields("iconLevel", _iconLevel);
}

void SlotInfoPanel::Show(const UnitGroupInfo& troop) {
    _textUnitClass->text = ToUpper(UnitClassExtensions::GetName(troop.unitClass));
    const int stars = _starIconLevelContainer->ChildCount();
    // With five star nodes, level 3 lights the first three. Level 6 is more than they can show, so
    // the whole row gives way to the badge.
    for (int star = 0; star < stars; ++star)
        _starIconLevelContainer->Child(star).SetActive(star < troop.level);
    _starIconLevelContainer->SetActive(troop.level <= stars);
    _iconLevel->SetActive(troop.level > stars);
    _iconLevel->sprite = UnitImageData::Get().LevelIcon(troop.level);
    SetActive(true);
}

} // namespace vex
