/*
 * Draws the parts that the troop and hero cards share: background by rarity, avatar, type and
 * level icons, the selection frame and the padlock. A subclass sets the level and then the look as
 * it fills the card in, and locks it last if need be.
 */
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

// Keeps the level in range before it picks the icon, so a saved 0 shows as level 1.
void BookCard::SetLevel(int level) {
    _level = std::clamp(level, 1, GameConstant::MAX_UNIT_LEVEL);
    _iconUnitLevel->sprite = UnitImageData::Get().LevelIcon(_level);
}

void BookCard::Display(Rarity rarity, Sprite avatar) {
    _rarity = rarity;
    _bg->sprite = UnitImageData::Get().Card(rarity);
    ChangeAv(avatar);
}

// Nothing in this class clears the lock or the grey, so a locked card stays so until a new one is
// made.
void BookCard::ShowLockIcon(bool show) {
    _lockIcon->SetActive(show);
    _avatar->SetColor({0.396f, 0.396f, 0.396f, 0.8f});
    SetLock();
}

void BookCard::ChangeAv(Sprite avatar) {
    _avatar->sprite = avatar;
    if (!avatar || !avatar.Name().ends_with("/icon_locked"))
        return;
    Node& picture = _avatar->Self();
    picture.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    picture.SetAnchoredPosition({0.64f, -5.22f});
    picture.SetSize(Vec2(60));
}

void BookCard::ChangeTypeIcon(Sprite icon) {
    _iconUnitType->sprite = icon;
}

} // namespace vex
