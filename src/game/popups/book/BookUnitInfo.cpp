/*
 * Puts a troop class on a book card and pays its one-time reward. Init sorts the class into one of
 * three states: already entered in the book, owned and entered now because the player's level
 * allows it, or locked. PageAt gathers the figure, stats and skill for a level from the troop
 * catalogue and the current skin. The reward depends on the claim record in MainModel, which
 * HasReward reads and ClaimReward updates.
 */
#include "game/popups/book/BookUnitInfo.h"

#include "engine/core/Text.h"
#include "game/common/AudioManager.h"
#include "game/common/MoneyManager.h"
#include "game/config/AssetManager.h"
#include "game/config/SpriteSources.h"
#include "game/config/UnitClasses.h"
#include "game/config/UnitImageData.h"
#include "game/hubs/MainController.h"
#include "game/state/MainModel.h"

namespace vex {

namespace {

using enum UnitClass;

constexpr int kRewardGold = 100;
constexpr int kRewardCoinsFlown = 10;

// Only the class name is put in lower case, so the configured names must be in lower case to
// match. Gives nothing for a class that is not listed, and each caller picks its own default.
std::optional<int> LevelUnlockOf(const std::string& className) {
    for (const auto& [name, level] : MainModel::remoteConfigValue.levelUnlockTroops)
        if (name == ToLower(className))
            return level;
    return std::nullopt;
}

// Only these four classes have a skill that the player fires. The empty name given for the others
// is what AddSkill and the details page take as passive.
SpriteName TeamSkillIcon(UnitClass unitClass) {
    const IconSkillSource& icons = IconSkillSource::Get();
    switch (unitClass) {
    case SwordMan:
        return icons.skillSwordman;
    case Archer:
        return icons.skillArcher;
    case IronGuard:
        return icons.skillIronguard;
    case Pikeman:
        return icons.skillPikeman;
    default:
        return {};
    }
}

// The rig of the current skin comes first; a class without one falls back to the rig named in its
// canvas template.
std::string RigOf(UnitClass unitClass) {
    const std::string rig =
        MainModel::GetSkinAnimationAsset(unitClass, MainModel::currentSkinType, Team::Player);
    if (!rig.empty())
        return rig;
    return AssetManager::GetUnitCanvasTemplate(unitClass).Data().At("Rig").At("rig").AsText();
}

} // namespace

VEX_COMPONENT(BookUnitInfo);

void BookUnitInfo::Describe(Fields& fields) {
    BookCard::Describe(fields);
    fields("iconNotice", _iconNotice);
    fields("lockType", _lockType);
}

void BookUnitInfo::Init(UnitClass unitClass) {
    _class = unitClass;
    _className = ToString(unitClass);
    Self().name = "unit-" + _className;
    const bool isOwned = MainModel::unitsUnlocked.Contains(_className);
    const bool isEntered = isOwned && MainModel::unitsUnlockedRewardClaim.Contains(_className);
    // An owned class that is not yet entered is still drawn at level 1.
    SetLevel(isEntered ? MainModel::unitsUnlocked.Get(_className) : 1);

    const UnitImageData& images = UnitImageData::Get();
    Display(UnitRarityPools::GetRarityOf(unitClass),
            images.GetUnitAvatar(unitClass, Level(), MainModel::currentSkinType));
    // EnterIfDue changes the player's progress, so the order of these tests matters: it runs only
    // for a class that is owned and not yet entered. A class that is not owned goes straight to
    // the lock.
    if (isEntered || (isOwned && EnterIfDue())) {
        ChangeTypeIcon(images.TypeIcon(UnitTypeConvertor::GetType(unitClass)));
        ShowNoti();
    } else {
        ChangeTypeIcon(_lockType);
        ShowLockIcon(true);
    }
}

bool BookUnitInfo::EnterIfDue() {
    // An unlisted class counts as level 0, so it does not wait for the player's level.
    if (MainModel::level < LevelUnlockOf(_className).value_or(0))
        return false;
    MainController::UnlockNewUnitInBook(MainModel::GetUnitGroupInfoFromSystem(_class, 1));
    return true;
}

void BookUnitInfo::ShowNoti() {
    _iconNotice->SetActive(HasReward());
}

BookPage BookUnitInfo::PageAt(int level) const {
    BookPage page;
    page.title = _className;
    if (IsLock())
        page.levelUnlock = LevelUnlockOf(_className).value_or(1);
    page.rig = RigOf(_class);
    // The level picks the skin, so level 3 wears "blue_3".
    page.skin = "blue_" + std::to_string(level);
    if (_class == Angel || _class == Witch)
        page.animation = "idle_1";
    page.scale = _class == Orc || _class == Cyclops || _class == IronTitan ? 1.5f : 2;
    // Without a catalogue entry for this level the figures stay 0, and the empty speed is shown as
    // "0".
    if (const UnitGroupInfo* troop = MainModel::GetUnitGroupInfoFromSystem(_class, level)) {
        page.health = troop->health;
        page.damage = troop->damage;
        page.count = troop->count;
        page.speed = troop->speed;
    }
    AddSkill(page);
    return page;
}

void BookUnitInfo::AddSkill(BookPage& page) const {
    page.skillTitle = MainModel::GetUnitSkillTitleFromSystem(_className);
    page.skillDetail = MainModel::GetUnitSkillDescFromSystem(_className);
    page.skillIcon = TeamSkillIcon(_class);
    if (page.skillIcon.name.empty())
        return;
    const int levelNeeded = MainModel::troopSkillConfig.GetLevelUnlock(_class);
    // A locked class has its skill locked too, but without a notice, so tapping it does nothing.
    // An open class at level 2 whose skill needs 3 answers "Requires Troop Level 3".
    page.isSkillLocked = IsLock() || MainModel::unitsUnlocked.Get(_className) < levelNeeded;
    if (page.isSkillLocked && !IsLock())
        page.skillNotice = "Requires Troop Level " + std::to_string(levelNeeded);
}

bool BookUnitInfo::HasReward() const {
    // The lock is tested first, as a locked class has nothing to claim; a claim value of 0 means
    // that the reward is still due.
    return !IsLock() && MainModel::unitsUnlockedRewardClaim.Get(_className) == 0;
}

void BookUnitInfo::ClaimReward() {
    MainModel::ClaimNewUnlockUnitReward(MainModel::GetUnitGroupInfoFromSystem(_class, 1));
    // The notice mark reads the claim record again, so it must be refreshed after the claim.
    ShowNoti();
    MainController::GainMoney(kRewardGold, 0, "troops_book_reward", CostCenterSourceType::free);
    // The number of coins is only for the animation; the sum paid is set by the line above.
    MoneyManager::Instance().PlayBonusGoldAnim(kRewardCoinsFlown);
    AudioManager::Instance().Play("ui-bonus");
    MainController::OpenPopup(PopupType::Congratulation,
                              RewardList{RewardConfig::OfGold(kRewardGold)});
}

} // namespace vex
