/*
 * Builds a card for each unlocked hero that the game knows, sizes the popup around them, and keeps
 * the picked card until it is confirmed. A pick changes just the borders; ConfirmOnClick is what
 * writes the hero to the model. The cards are destroyed on closing and built again at the next
 * opening.
 */
#include "game/popups/hero/PopupChooseHero.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "game/common/AudioManager.h"
#include "game/hubs/MainController.h"
#include "game/popups/hero/PopupChooseHeroItem.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(PopupChooseHero);

void PopupChooseHero::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("itemTemplate", _itemTemplate);
    fields("content", _content);
    fields("frame", _frame);
    fields("minWidth", _minWidth);
    fields("oneRowScale", _oneRowScale);
    fields.Handler("ConfirmOnClick", this, &PopupChooseHero::ConfirmOnClick);
}

void PopupChooseHero::OnEnabled() {
    for (const auto& [name, level] : MainModel::heroUnlocked) {
        const std::optional<HeroClass> hero = ParseEnum<HeroClass>(name);
        // A stored name that matches no hero class is skipped.
        if (!hero)
            continue;
        auto& item = _itemTemplate.Instantiate<PopupChooseHeroItem>(*_content);
        item.Init(MainModel::heroConfig.GetHero(*hero));
        // The capture refers to the card itself and not to the loop's local name, so it stays good
        // after this pass.
        item.Listen(item.Self().Require<Button>().clicked, [this, &item] { HeroOnClick(item); });
    }
    Arrange(static_cast<int>(_content->Children().size()));
}

void PopupChooseHero::Arrange(int count) {
    constexpr int kOneRow = 4;
    const bool oneRow = count <= kOneRow;
    const float scale = oneRow ? _oneRowScale : 1;
    auto& grid = _content->Require<GridLayout>();
    // Three heroes take 3 columns in one row; five take (5 + 1) / 2 = 3 columns, in rows of 3 and
    // 2. No heroes still give 1 column.
    grid.columns = std::max(1, oneRow ? count : (count + 1) / 2);
    for (Node* card : _content->Children()) {
        card->SetScale(scale);
        grid.cell = card->Size() * scale;
    }
    // The box's size is read next, so the grid must be laid out first.
    grid.Rebuild();
    const Vec2 box = _content->Size();
    Node& popup = Self().At("content");
    // With a box 500 wide, a frame of 80 and a minimum of 640, the popup is 640 wide, as 580 would
    // be too narrow.
    popup.SetSize({std::max(_minWidth, box.x + _frame.x), box.y + _frame.y});
}

void PopupChooseHero::HeroOnClick(PopupChooseHeroItem& picked) {
    AudioManager::Click();
    _currentItem = &picked;
    for (PopupChooseHeroItem* item : _content->GetAllInChildren<PopupChooseHeroItem>())
        item->DisplayBorder(item == &picked);
}

void PopupChooseHero::ConfirmOnClick() {
    AudioManager::Click();
    if (!_currentItem)
        return;
    // The model goes first, because the cards read it when they redraw their ticks on changeHero.
    MainModel::SetHero(_currentItem->Hero());
    MainController::ChangeHero();
}

} // namespace vex
