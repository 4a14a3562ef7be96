// The commands that know this game's own classes.

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "engine/core/Text.h"
#include "game/common/PopupManager.h"
#include "game/hubs/MainController.h"
#include "game/state/Shared.h"
#include "game/state/model/ConfigModel.h"

namespace vex {
namespace {

// Both opening and closing a popup let the game run this long before the next command has its
// turn.
constexpr double kOpeningSeconds = 0.35;

// Turns the word after the popup's name into the data its type expects. The tests go from special
// to general: a Congratulation takes a comma-separated list of rewards, then a known unit group
// gives its info, and what is left is read as a number.
PopupData DataFor(PopupType type, const std::string& word) {
    if (type == PopupType::Congratulation) {
        RewardList rewards;
        for (const std::string& reward : Split(word, ','))
            rewards.push_back(RewardConfig::ParseString(reward));
        return rewards;
    }
    // This comes before the number, so a word that names a unit group never reaches the
    // milestones, whatever the popup's type.
    if (const UnitGroupInfo* troop = ConfigModel::GetUnitGroupInfoFromSystem(word))
        return troop;
    const int number = ValueOf(word).AsInt();
    if (type != PopupType::ChestLevelProgressReward)
        return number;
    // The number is matched against the milestone's own level, not its place in the list: 5 finds
    // the milestone of level 5, not the fifth.
    for (const auto& milestone : ConfigModel::listLevelProgressInfoConfig.levelProgressConfigs)
        if (milestone.level == number)
            return milestone;
    Fail("level {} has no milestone", number);
}

PopupType PopupNamed(const std::string& name) {
    const std::optional<PopupType> type = ParseEnum<PopupType>(name);
    if (!type)
        Fail("there is no PopupType {}", name);
    return *type;
}

void Open(Call& call) {
    call.driver.Game();
    const PopupType type = PopupNamed(call.arguments[0]);
    // The placement is enabled ahead of OpenPopup, so that it is already set while the popup is
    // being made.
    if (call.arguments.size() > 2)
        PopupCongratulationShared::EnableBonusReward(call.arguments[2]);
    const bool hasData = call.arguments.size() > 1;
    MainController::OpenPopup(type, hasData ? DataFor(type, call.arguments[1]) : PopupData());
    // OpenPopup's outcome is judged by looking for the popup afterwards. A scene without a
    // PopupManager fails in the same way as one that lacks this popup.
    if (!PopupManager::Instance() || !PopupManager::Instance()->Find(type))
        Fail("this scene has no popup {}", call.arguments[0]);
    call.driver.RunSeconds(kOpeningSeconds);
}

void Close(Call& call) {
    call.driver.Game();
    MainController::ClosePopup(PopupNamed(call.arguments[0]));
    call.driver.RunSeconds(kOpeningSeconds);
}

[[maybe_unused]] const bool kAdded = AddCommands({
    {"open POPUP [DATA] [BONUS-PLACEMENT]", Open},
    {"close POPUP", Close},
});

} // namespace
} // namespace vex
