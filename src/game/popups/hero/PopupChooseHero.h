#pragma once

#include "engine/scene/Template.h"
#include "game/common/Popup.h"

namespace vex {

class PopupChooseHeroItem;

/// Lists the unlocked heroes. A tap picks one, and confirming makes it the army's hero.
class PopupChooseHero : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { _content->DestroyChildren(); }
    /// One row of larger cards for a few heroes, two rows for more; the popup wraps them.
    void Arrange(int count);
    void HeroOnClick(PopupChooseHeroItem& picked);
    void ConfirmOnClick();

    Template _itemTemplate;
    Handle<Node> _content;
    /// What the popup needs besides the box of cards: the ribbon, the button and the margins.
    Vec2 _frame{};
    /// The popup is never narrower than this, so that its title fits.
    float _minWidth = 0;
    /// The size of the cards in a single row.
    float _oneRowScale = 1;
    Handle<PopupChooseHeroItem> _currentItem;
};

} // namespace vex
