/*
 * Shows how far a mission has come and hands its claim to `MainController`. `Init` works out the
 * state from the count, the quantity asked for and the claimed flag, and keeps a pointer to the
 * config, which `ClaimOnClick` dereferences; so it must run before the row can be pressed.
 */
#include "game/popups/mission/ItemMission.h"

#include "engine/core/Text.h"
#include "engine/render/Label.h"
#include "engine/ui/Slider.h"
#include "game/common/AudioManager.h"
#include "game/common/ButtonExtensions.h"
#include "game/config/SpriteSources.h"
#include "game/hubs/MainController.h"
#include "game/state/rewards/RewardTables.h"

namespace vex {

VEX_COMPONENT(ItemMission);

void ItemMission::Describe(Fields& fields) {
    MissionRow::Describe(fields);
    fields("textDescription", _textDescription);
    fields("textExp", _textExp);
    fields("progress", _progress);
    fields("icons", _icons);
    fields("burst", _burst);
}

void ItemMission::Init(const MissionConfig& data, int count, bool beClaimed) {
    _data = &data;
    // Progress past the goal is cut off: 7 of 5 reads "(5/5)" and fills the bar to exactly 1.
    count = std::min(count, data.quantity);
    _textDescription->text = ToUpper(data.name) + " (" + std::to_string(count) + "/" +
                             std::to_string(data.quantity) + ")";
    _textExp->text = "x" + std::to_string(data.exp);
    // The `max` avoids dividing by zero when a mission asks for nothing.
    _progress->SetValue(static_cast<float>(count) / std::max(data.quantity, 1));
    // Pictures are only ever switched on here, so a row is set up once, for one mission. A key
    // with no picture shows none.
    if (Node* icon = _icons->Find(data.key))
        icon->SetActive(true);

    // The claimed flag counts only once the goal is met.
    if (count < data.quantity) {
        SetState(State::InProgress);
        ButtonExtensions::DisableButton(*_btnClaim, ButtonSpriteSource::Get().missionDisable);
    } else {
        SetState(beClaimed ? State::Claimed : State::Completed);
        ButtonExtensions::EnableButton(*_btnClaim, ButtonSpriteSource::Get().missionEnable);
    }
}

void ItemMission::ClaimOnClick() {
    AudioManager::Click();
    // Hides the claim button before the reward is handed out.
    SetState(State::Claimed);
    _burst->SetActive(true);
    MainController::ClaimMissionReward(*_data);
    AudioManager::Instance().Play("ui-bonus");
}

} // namespace vex
