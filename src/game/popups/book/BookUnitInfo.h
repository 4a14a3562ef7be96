#pragma once

#include "game/popups/book/BookCard.h"

namespace vex {

/// The card of a troop class. An unlocked class pays a little gold, once, for being looked at.
class BookUnitInfo : public BookCard {
public:
    void Describe(Fields& fields) override;

    void Init(UnitClass unitClass);
    BookPage PageAt(int level) const override;

    bool HasReward() const;
    /// Pays it, shows it and saves.
    void ClaimReward();

private:
    /// Enters a class that is owned but not yet in the book, if the player's level allows.
    bool EnterIfDue();
    void ShowNoti();
    void AddSkill(BookPage& page) const;

    Handle<Node> _iconNotice;
    Sprite _lockType;
    UnitClass _class = UnitClass::Null;
    std::string _className;
};

} // namespace vex
