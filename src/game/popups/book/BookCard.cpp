#include "game/popups/book/BookCard.h"

#include "engine/render/Image.h"
#include "engine/ui/IdleMotions.h"
#include "game/config/GameConstant.h"
#include "game/config/UnitImageData.h"

namespace vex {

void BookCard::Describe(Fields& fields) {
    fields("bg", _bg);
    fields("avatar", _avatar);
    fields("iconUnitType", _iconUnitType);
    fields("iconUnitLevel", _iconUnitLevel);
    fields("selectBoard", _selectBoard);
    fields("lockIcon", _lockIcon);
}

Sprite BookCard::GetIconType() const {
    return _iconUnitType->sprite;
}

void BookCard::SetSelected(bool selected) {
    _selectBoard->SetActive(selected);
    Self().Require<Pulse>().SetEnabled(selected);
}

void BookCard::SetLevel(int level) {
    _level = std::clamp(level, 1, GameConstant::MAX_UNIT_LEVEL);
    _iconUnitLevel->sprite = UnitImageData::Get().LevelIcon(_level);
}

void BookCard::Display(Rarity rarity, Sprite avatar, bool isLock) {
    _rarity = rarity;
    _isLock = isLock;
    _bg->sprite = UnitImageData::Get().Card(rarity);
    _avatar->sprite = avatar;
    _avatar->SetColor(isLock ? Color{0.396f, 0.396f, 0.396f, 0.8f} : kWhite);
    _lockIcon->SetActive(isLock);
}

} // namespace vex
