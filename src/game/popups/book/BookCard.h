#pragma once

#include "engine/scene/Component.h"
#include "game/config/Enums.h"
#include "game/popups/book/BookPage.h"

namespace vex {

class Image;

/// An entry of the book, as a card. Its node is its button.
class BookCard : public Component {
public:
    void Describe(Fields& fields) override;

    /// The highest that the player has reached, from 1 to 10.
    int Level() const { return _level; }
    Rarity GetRarity() const { return _rarity; }
    bool IsLock() const { return _isLock; }
    Sprite GetIconType() const;
    virtual BookPage PageAt(int level) const = 0;

    void OnSelect() { SetSelected(true); }
    void OnDeselect() { SetSelected(false); }
    /// Locks the card and greys its avatar, with or without the padlock over it.
    void ShowLockIcon(bool show);
    void SetLock() { _isLock = true; }
    /// A sprite named "icon_locked" is shown small, in the middle.
    void ChangeAv(Sprite avatar);
    void ChangeTypeIcon(Sprite icon);

protected:
    void SetLevel(int level);
    void Display(Rarity rarity, Sprite avatar);

private:
    void SetSelected(bool selected);

    Handle<Image> _bg;
    Handle<Image> _avatar;
    Handle<Image> _iconUnitType;
    Handle<Image> _iconUnitLevel;
    Handle<Node> _selectBoard;
    Handle<Node> _lockIcon;
    int _level = 1;
    Rarity _rarity = Rarity::Common;
    bool _isLock = false;
};

} // namespace vex
