/*
 * Fills a troop card's pictures from the `data` pointer and switches its marks and selection
 * frame. Init stores the troop and draws it; after InitWithoutDisplay the caller has to call
 * Display for the pictures to change.
 */
#include "game/common/ItemUnitInfo.h"

#include "engine/render/Image.h"
#include "game/config/UnitImageData.h"
#include "game/state/model/PlayerModel.h"

namespace vex {

VEX_COMPONENT(ItemUnitInfo);

void ItemUnitInfo::Describe(Fields& fields) {
    fields("bg", _bg);
    fields("avatar", _avatar);
    fields("iconUnitType", _iconUnitType);
    fields("iconUnitLevel", _iconUnitLevel);
    fields("iconNotice", _iconNotice);
    fields("iconNoticeBarrack", _iconNoticeBarrack);
    fields("itemContainer", _itemContainer);
}

void ItemUnitInfo::Init(const UnitGroupInfo* troop) {
    InitWithoutDisplay(troop);
    Display();
}

// Needs `data` to be set, since it is read without a check. Marks from an earlier troop are
// cleared first, so ShowNotice or ShowNoticeBarrack must come after this call.
void ItemUnitInfo::Display() {
    DisableNotice();
    const UnitImageData& images = UnitImageData::Get();
    _bg->sprite = images.Card(data->rarity);
    _avatar->sprite =
        images.GetUnitAvatar(data->unitClass, data->level, PlayerModel::currentSkinType);
    _iconUnitType->sprite = images.TypeIcon(data->unitType);
    _iconUnitLevel->sprite = images.LevelIcon(data->level);
}

void ItemUnitInfo::SetMarks(bool camp, bool barrack) {
    // Either icon may be absent. Both are set on every call, so showing one mark hides the other.
    if (_iconNotice)
        _iconNotice->SetActive(camp);
    if (_iconNoticeBarrack)
        _iconNoticeBarrack->SetActive(barrack);
}

void ItemUnitInfo::SetSelected(bool selected) {
    // Deselecting sets the scale to 1, whatever it was before the selection.
    Self().SetScale(selected ? 1.2f : 1);
    Self().Require<Image>().SetEnabled(selected);
}

} // namespace vex
