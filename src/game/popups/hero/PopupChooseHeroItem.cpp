/*
 * Shows one hero's card. The border follows the popup's pick, while the tick follows the hero
 * stored in the model.
 */
#include "game/popups/hero/PopupChooseHeroItem.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(PopupChooseHeroItem);

void PopupChooseHeroItem::Describe(Fields& fields) {
    fields("card", _card);
    fields("icon", _icon);
    fields("name", _name);
    fields("border", _border);
    fields("tick", _tick);
}

void PopupChooseHeroItem::OnCreated() {
    // Keeps the tick right on the old and the new hero's cards alike, without the popup visiting
    // them.
    Listen(MainController::changeHero, &PopupChooseHeroItem::DisplayTick);
}

void PopupChooseHeroItem::Init(const HeroConfig& config) {
    _hero = config.heroClass;
    _card->sprite = UnitImageData::Get().Card(config.rarity);
    _icon->sprite = config.avatar;
    _name->text = config.name;
    // Sets the first tick, as no change is announced on opening; it compares `_hero`, which must
    // be set by now.
    DisplayTick();
}

void PopupChooseHeroItem::DisplayTick() {
    _tick->SetActive(_hero == MainModel::heroData);
}

} // namespace vex
