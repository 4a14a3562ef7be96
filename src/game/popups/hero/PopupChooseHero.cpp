#include "game/popups/hero/PopupChooseHero.h"

#include "engine/ui/Button.h"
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
    fields.Handler("ConfirmOnClick", this, &PopupChooseHero::ConfirmOnClick);
}

void PopupChooseHero::OnEnabled() {
    for (const auto& [name, level] : MainModel::heroUnlocked) {
        const std::optional<HeroClass> hero = ParseEnum<HeroClass>(name);
        if (!hero)
            continue;
        auto& item = _itemTemplate.Instantiate<PopupChooseHeroItem>(*_content);
        item.Init(MainModel::heroConfig.GetHero(*hero));
        item.Listen(item.Self().Require<Button>().clicked, [this, &item] { HeroOnClick(item); });
    }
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
    MainModel::SetHero(_currentItem->Hero());
    MainController::ChangeHero();
}

} // namespace vex
