/*
 * Fills the large card of a drawn troop with the pictures and the name that go with its rarity,
 * class, type and level.
 */
#include "game/popups/recruit/RecruitCard.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitImageData.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(RecruitCard);

void RecruitCard::Describe(Fields& fields) {
    fields("unitBg", _unitBg);
    fields("unitAvatar", _unitAvatar);
    fields("iconUnitType", _iconUnitType);
    fields("iconUnitLevel", _iconUnitLevel);
    fields("textName", _textName);
}

void RecruitCard::Show(const UnitGroupInfo& troop) {
    const UnitImageData& images = UnitImageData::Get();
    _unitBg->sprite = images.BigCard(troop.rarity);
    // The skin is read at this moment, besides class and level, so a later change of skin reaches
    // the card only with the next Show.
    _unitAvatar->sprite =
        images.GetUnitAvatar(troop.unitClass, troop.level, PlayerModel::currentSkinType);
    _iconUnitType->sprite = images.TypeIcon(troop.unitType);
    _iconUnitLevel->sprite = images.LevelIcon(troop.level);
    _textName->text = UnitClassExtensions::GetName(troop.unitClass);
}

} // namespace vex
