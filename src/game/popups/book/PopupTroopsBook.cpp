/*
 * Runs the troop book: two tabs of cards, a rarity filter, the details page and the hero level-up.
 * The cards are made each time the popup is enabled and destroyed when it is disabled, so they
 * reflect the progress of that moment. Every choice of a card, by a tap, a change of tab or a
 * level-up, goes through Select, which moves the highlight, fills the details, sets up the
 * level-up controls and claims a waiting troop reward.
 */
#include "game/popups/book/PopupTroopsBook.h"

#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/config/UnitClasses.h"
#include "game/popups/book/BookDetails.h"
#include "game/popups/book/BookHeroInfo.h"
#include "game/popups/book/BookUnitInfo.h"
#include "game/popups/book/RisingNotice.h"
#include "game/state/MainModel.h"

#include <algorithm>

namespace vex {

namespace {

/// The catalogue without its bosses, the commonest first.
std::vector<UnitClass> ClassesInBook() {
    std::vector<UnitClass> classes;
    for (const auto& [name, entry] : MainModel::unitSystem)
        if (UnitRarityPools::FindRarityOf(entry.unitClass))
            classes.push_back(entry.unitClass);
    std::ranges::stable_sort(classes, {}, UnitRarityPools::GetRarityOf);
    return classes;
}

} // namespace

VEX_COMPONENT(PopupTroopsBook);

void PopupTroopsBook::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("unitBookInfo", _unitBookInfo);
    fields("heroInfo", _heroInfo);
    fields("unitContainer", _unitContainer);
    fields("heroContainer", _heroContainer);
    fields("troopToggle", _troopToggle);
    fields("allToggle", _allToggle);
    fields("details", _details);
    fields("levelupBtn", _levelupBtn);
    fields("levelUpText", _levelUpText);
    fields("levelUpNoti", _levelUpNoti);
    fields("maxLevel", _maxLevel);
    fields("levelUpEff", _levelUpEff);
    fields("maskTutHero", _maskTutHero);
    fields.Handler("OnTroopToggleValueChanged", this, &PopupTroopsBook::OnTroopToggleValueChanged);
    fields.Handler("OnHeroToggleValueChanged", this, &PopupTroopsBook::OnHeroToggleValueChanged);
    fields.Handler("OnAllToggleValueChanged", this, &PopupTroopsBook::OnAllToggleValueChanged);
    fields.Handler("OnRarityToggleValueChanged", this,
                   &PopupTroopsBook::OnRarityToggleValueChanged);
    fields.Handler("LevelupOnClick", this, &PopupTroopsBook::LevelupOnClick);
}

void PopupTroopsBook::OnEnabled() {
    // The cards must exist before the tab is shown, because showing it selects the first of them.
    LoadItems();
    LoadHero();
    _maskTutHero->SetActive(inTutHero);
    // The toggle is set without its handler, which is then called once by hand, so the tab is set
    // up even if the toggle was already on.
    _troopToggle->SetOnSilently(true);
    OnTroopToggleValueChanged();
}

void PopupTroopsBook::OnDisabled() {
    _unitContainer->DestroyChildren();
    _heroContainer->DestroyChildren();
}

void PopupTroopsBook::LoadItems() {
    for (const UnitClass unitClass : ClassesInBook()) {
        auto& card = _unitBookInfo.Instantiate<BookUnitInfo>(*_unitContainer);
        card.Init(unitClass);
        MakeSelectable(card);
    }
}

void PopupTroopsBook::LoadHero() {
    // Taken by reference, since each card keeps a pointer to its config: the list must not change
    // while the cards live.
    for (const HeroConfig& config : MainModel::heroConfig.heroConfigs) {
        auto& card = _heroInfo.Instantiate<BookHeroInfo>(*_heroContainer);
        card.Init(config);
        MakeSelectable(card);
    }
}

void PopupTroopsBook::MakeSelectable(BookCard& card) {
    card.Listen(card.Self().Require<Button>().clicked, [this, &card] { Select(card); });
}

void PopupTroopsBook::OnTroopToggleValueChanged() {
    ShowTab(*_unitContainer);
}

void PopupTroopsBook::OnHeroToggleValueChanged() {
    ShowTab(*_heroContainer);
    // The exchange makes this run once: the first visit to the hero tab ends the tutorial and
    // stores that it was done.
    if (std::exchange(inTutHero, false)) {
        _maskTutHero->SetActive(false);
        Store::SetInt(kTutHeroKey, 1);
    }
}

// Expects one of the two containers. The filter goes back to all first, so the card selected is
// not one that an earlier filter had hidden. An empty tab leaves the selection as it was.
void PopupTroopsBook::ShowTab(Node& container) {
    for (Node* tab : {_unitContainer.Get(), _heroContainer.Get()})
        tab->SetActive(tab == &container);
    _allToggle->SetOnSilently(true);
    OnAllToggleValueChanged();
    for (BookCard* card : Cards()) {
        if (card->Self().IsWithin(container)) {
            Select(*card);
            return;
        }
    }
}

void PopupTroopsBook::OnAllToggleValueChanged() {
    for (BookCard* card : Cards())
        card->SetActive(true);
}

void PopupTroopsBook::OnRarityToggleValueChanged(Rarity rarity) {
    // Filters both tabs at once and leaves the selection alone, so the details may show a card
    // that is now hidden.
    for (BookCard* card : Cards())
        card->SetActive(card->GetRarity() == rarity);
}

// Leaves out cards that are already marked for destruction, so that reopening the book cannot
// select one from the last time. Hidden cards must be included, or the filters could not bring
// them back.
std::vector<BookCard*> PopupTroopsBook::Cards() const {
    std::vector<BookCard*> cards = Self().GetAllInChildren<BookCard>();
    std::erase_if(cards, [](const BookCard* card) { return card->Self().IsDoomed(); });
    return cards;
}

void PopupTroopsBook::Select(BookCard& card) {
    // The old card is released before the new one is marked, so selecting the same card again
    // leaves it highlighted.
    if (_selected)
        _selected->OnDeselect();
    // Kept when the same card is selected again, as happens after a level-up.
    if (_selected != &card)
        EndLevelUpFlourish();
    _selected = &card;
    card.OnSelect();
    _details->Show(card);

    const auto* hero = card.Self().Get<BookHeroInfo>();
    // A price means a hero that can still rise. Without one, the maximum label shows only for an
    // open hero; a troop or a locked hero gets neither button nor label. With 120 diamonds and a
    // price of 50 the text reads "120/50".
    const std::optional<int> price = hero ? hero->GemToLevelUp() : std::nullopt;
    _levelupBtn->SetActive(price.has_value());
    _maxLevel->SetActive(hero && !hero->IsLock() && !price);
    if (price)
        _levelUpText->text = std::to_string(MainModel::totalDiamond) + "/" + std::to_string(*price);

    // Selecting is enough to claim, so a due reward on the first card is paid as the tab opens.
    if (auto* troop = card.Self().Get<BookUnitInfo>(); troop && troop->HasReward())
        troop->ClaimReward();
}

void PopupTroopsBook::LevelupOnClick() {
    // The button is shown only for a hero with a price, so the card has this component and a
    // refusal means too few diamonds.
    auto& hero = _selected->Self().Require<BookHeroInfo>();
    if (!hero.LevelUp()) {
        _levelUpNoti->Show();
        return;
    }
    // Selecting the hero again refreshes its stats, price and button for the new level.
    Select(hero);
    // Select keeps the effect for the same card, so the last one is ended here before its handle
    // is replaced; quick level-ups would otherwise pile them up.
    EndLevelUpFlourish();
    _levelUpFlourish = &_levelUpEff.Instantiate(_details->Self());
}

void PopupTroopsBook::EndLevelUpFlourish() {
    if (Node* flourish = _levelUpFlourish)
        flourish->Destroy();
    _levelUpFlourish = nullptr;
}

} // namespace vex
