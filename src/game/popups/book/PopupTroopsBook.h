#pragma once

#include "engine/scene/Template.h"
#include "game/common/Popup.h"
#include "game/popups/book/PopupTroopsBookShared.h"

namespace vex {

class BookCard;
class BookDetails;
class Label;
class RisingNotice;
class Toggle;

/// The catalogue of troops and heroes, where heroes are also raised. Its cards are made anew at
/// each opening.
class PopupTroopsBook : public Popup, public PopupTroopsBookShared {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void LoadItems();
    void LoadHero();
    void MakeSelectable(BookCard& card);

    // A toggle reports here only when it turns on.
    void OnTroopToggleValueChanged();
    void OnHeroToggleValueChanged();
    /// Shows all of the container's cards, and selects the first.
    void ShowTab(Node& container);
    void OnAllToggleValueChanged();
    void OnRarityToggleValueChanged(Rarity rarity);
    std::vector<BookCard*> Cards() const;

    void Select(BookCard& card);
    void LevelupOnClick();
    void EndLevelUpFlourish();

    Template _unitBookInfo;
    Template _heroInfo;
    Handle<Node> _unitContainer;
    Handle<Node> _heroContainer;
    Handle<Toggle> _troopToggle;
    Handle<Toggle> _allToggle;
    Handle<BookDetails> _details;
    Handle<Node> _levelupBtn;
    Handle<Label> _levelUpText;
    Handle<RisingNotice> _levelUpNoti;
    /// Shown in place of the button for a hero at the top level.
    Handle<Node> _maxLevel;
    Template _levelUpEff;
    /// The running copy of `_levelUpEff`, which belongs to the selected hero.
    Handle<Node> _levelUpFlourish;
    /// The lesson's mask, with its hand.
    Handle<Node> _maskTutHero;

    Handle<BookCard> _selected;
};

} // namespace vex
