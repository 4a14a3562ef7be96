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
    void HeroOnClick(PopupChooseHeroItem& picked);
    void ConfirmOnClick();

    Template _itemTemplate;
    Handle<Node> _content;
    Handle<PopupChooseHeroItem> _currentItem;
};

} // namespace vex
