/*
 * Puts a hero on a book card and sells its levels. Init reads the saved level and locks the card
 * while the player's level is too low; PageAt then describes the hero at any level asked for.
 * GemToLevelUp decides whether a level can be bought and at what price, and LevelUp relies on it
 * before it spends anything.
 */
#include "game/popups/book/BookHeroInfo.h"

#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(BookHeroInfo);

void BookHeroInfo::Init(const HeroConfig& config) {
    _data = &config;
    const std::string className = ToString(config.heroClass);
    Self().name = "hero-" + className;
    SetLevel(MainModel::heroUnlocked.Get(className, 1));
    Display(config.rarity, config.avatar);
    if (MainModel::level < config.levelUnlock)
        ShowLockIcon(true);
}

BookPage BookHeroInfo::PageAt(int level) const {
    BookPage page;
    page.title = _data->name;
    if (IsLock())
        page.levelUnlock = _data->levelUnlock;
    page.rig = _data->uiAnimation;
    page.skin = "default";
    page.scale = 1.5f;

    const HeroStat stat = _data->GetStat(level);
    page.health = stat.health;
    page.damage = stat.damage;
    page.count = stat.count;
    page.speed = _data->speedString;

    page.skillIcon = _data->skillIcon;
    // Goes by the hero's own level, not the one on view: paging a level 5 hero back to 2 still
    // shows its skill as open.
    page.isSkillLocked = Level() < _data->levelHeroUnlockSkill;
    if (page.isSkillLocked)
        page.skillNotice = "Requires Hero Level " + std::to_string(_data->levelHeroUnlockSkill);
    return page;
}

std::optional<int> BookHeroInfo::GemToLevelUp() const {
    if (IsLock() || Level() >= GameConstant::MAX_UNIT_LEVEL)
        return std::nullopt;
    return MainModel::heroConfig.GetGemToLevelUp(_data->rarity, Level());
}

bool BookHeroInfo::LevelUp() {
    const std::optional<int> price = GemToLevelUp();
    if (!price || MainModel::totalDiamond < *price)
        return false;
    // The price was worked out from the old level, so the level goes up only after paying. The
    // save comes last, to take in both the payment and the new level.
    MainController::SpendMoney(0, *price, "levelup_hero", CostCenterSinkType::levelup_hero);
    SetLevel(Level() + 1);
    MainModel::heroUnlocked[ToString(_data->heroClass)] = Level();
    MainModel::SaveGame();
    return true;
}

} // namespace vex
