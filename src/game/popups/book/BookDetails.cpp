/*
 * Fills the book's right page from whichever card was last shown. Show keeps the card and sets
 * what is the same at every level, then ShowLevel asks the card for a BookPage and spreads it over
 * the figure, the stats and the skill. The arrows call ShowLevel again with the level beside the
 * current one, so a card must have been shown before they are used.
 */
#include "game/popups/book/BookDetails.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "game/common/AudioManager.h"
#include "game/popups/book/BookCard.h"
#include "game/popups/book/RisingNotice.h"

namespace vex {

VEX_COMPONENT(BookDetails);

void BookDetails::Describe(Fields& fields) {
    fields("troopNameTitleTxt", _troopNameTitleTxt);
    fields("rarityTxt", _rarityTxt);
    fields("typeIconTitle", _typeIconTitle);
    fields("howToGetTxt", _howToGetTxt);
    fields("unitShowcase", _unitShowcase);
    fields("hpStatTxt", _hpStatTxt);
    fields("dmgStatTxt", _dmgStatTxt);
    fields("speedStatTxt", _speedStatTxt);
    fields("countStatTxt", _countStatTxt);
    fields("levelSelectTxt", _levelSelectTxt);
    fields("nextLevelBtn", _nextLevelBtn);
    fields("previousLevelBtn", _previousLevelBtn);
    fields("skillTitleTxt", _skillTitleTxt);
    fields("skillDetailTxt", _skillDetailTxt);
    fields("skillBtn", _skillBtn);
    fields("skillIcon", _skillIcon);
    fields("skillLockIcon", _skillLockIcon);
    fields("passiveIcon", _passiveIcon);
    fields("skillText", _skillText);
    fields("rarityColors", _rarityColors);
    fields.Handler("NextLevelOnClick", this, &BookDetails::NextLevelOnClick);
    fields.Handler("PreviousLevelOnClick", this, &BookDetails::PreviousLevelOnClick);
    fields.Handler("SkillOnClick", this, &BookDetails::SkillOnClick);
}

void BookDetails::Show(BookCard& card) {
    _card = &card;
    _typeIconTitle->sprite = card.GetIconType();
    _rarityTxt->text = ToUpper(ToString(card.GetRarity()));
    // The colours are indexed by the rarity's value, and `at` throws if the scene lists too few.
    _rarityTxt->SetColor(_rarityColors.at(static_cast<int>(card.GetRarity())));
    ShowLevel(card.Level());
}

// The buttons are what keep the level in range, since the arrow handlers do not check it. For a
// card at level 3, level 1 allows only next, 2 allows both, and 3 allows only previous.
void BookDetails::ShowLevel(int level) {
    _currentLevel = level;
    _levelSelectTxt->text = "Level " + std::to_string(level);
    _previousLevelBtn->interactable = !_card->IsLock() && level > 1;
    _nextLevelBtn->interactable = level < _card->Level();

    const BookPage page = _card->PageAt(level);
    _troopNameTitleTxt->text = page.title;
    _howToGetTxt->text =
        page.levelUnlock ? "Unlock at level " + std::to_string(*page.levelUnlock) : "";
    ShowFigure(page);
    ShowStats(page);
    ShowSkill(page);
    AudioManager::Instance().Play("card-flip");
}

// Swaps the rig first, then the skin and animation, which are names within that rig.
void BookDetails::ShowFigure(const BookPage& page) {
    _unitShowcase->SetData(RigData::Named(page.rig));
    _unitShowcase->SetSkin(page.skin);
    _unitShowcase->Play(page.animation, true);

    Node& figure = _unitShowcase->Self();
    // A pop still running from the last page would go on changing the scale, so it is ended before
    // the new one starts.
    Tween::KillAll(figure);
    // Starts at four fifths of the page's scale and springs to full: a hero at 1.5 grows from 1.2.
    figure.SetScale(page.scale * 0.8f);
    Tween::Scale(figure, page.scale, 0.25f).SetEase(Ease::OutBack);
}

void BookDetails::ShowStats(const BookPage& page) {
    _hpStatTxt->text = std::to_string(page.health);
    _dmgStatTxt->text = std::to_string(page.damage);
    _speedStatTxt->text = page.speed.empty() ? "0" : page.speed;
    _countStatTxt->text = std::to_string(page.count);
}

// An empty icon name marks a skill that the player does not fire, and the passive icon takes its
// place. The button works only when there is a notice to give, so SkillOnClick never shows an
// empty one.
void BookDetails::ShowSkill(const BookPage& page) {
    const bool isPassive = page.skillIcon.name.empty();
    _skillTitleTxt->text = page.skillTitle;
    _skillDetailTxt->text = page.skillDetail;
    _passiveIcon->SetActive(isPassive);
    _skillIcon->SetActive(!isPassive);
    _skillIcon->sprite = page.skillIcon;
    _skillIcon->SetAlpha(page.isSkillLocked ? 0.7f : 1);
    _skillLockIcon->SetActive(page.isSkillLocked);
    _skillBtn->SetEnabled(!page.skillNotice.empty());
    _skillText->text = page.skillNotice;
}

void BookDetails::SkillOnClick() {
    _skillText->Self().GetInParents<RisingNotice>()->Show();
}

} // namespace vex
