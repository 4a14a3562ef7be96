#pragma once

#include "engine/scene/Component.h"

namespace vex {

class BookCard;
class Button;
class Image;
class Label;
class Rig;
struct BookPage;

/// The book's right page: the figure, stats and skill of one card, at any level up to its own.
class BookDetails : public Component {
public:
    void Describe(Fields& fields) override;

    /// Turns to the card's own level.
    void Show(BookCard& card);

private:
    void ShowLevel(int level);
    void ShowFigure(const BookPage& page);
    void ShowStats(const BookPage& page);
    void ShowSkill(const BookPage& page);
    void NextLevelOnClick() { ShowLevel(_currentLevel + 1); }
    void PreviousLevelOnClick() { ShowLevel(_currentLevel - 1); }
    void SkillOnClick();

    Handle<Label> _troopNameTitleTxt;
    Handle<Label> _rarityTxt;
    Handle<Image> _typeIconTitle;
    Handle<Label> _howToGetTxt;
    Handle<Rig> _unitShowcase;
    Handle<Label> _hpStatTxt;
    Handle<Label> _dmgStatTxt;
    Handle<Label> _speedStatTxt;
    Handle<Label> _countStatTxt;
    Handle<Label> _levelSelectTxt;
    Handle<Button> _nextLevelBtn;
    Handle<Button> _previousLevelBtn;
    Handle<Label> _skillTitleTxt;
    Handle<Label> _skillDetailTxt;
    Handle<Button> _skillBtn;
    Handle<Image> _skillIcon;
    Handle<Node> _skillLockIcon;
    /// Stands in for the icon of a skill that fires by itself.
    Handle<Node> _passiveIcon;
    Handle<Label> _skillText;
    /// By `Rarity`.
    std::vector<Color> _rarityColors;

    Handle<BookCard> _card;
    int _currentLevel = 1;
};

} // namespace vex
