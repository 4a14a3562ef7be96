#pragma once

#include "game/popups/mission/MissionRow.h"

namespace vex {

/// The row that pays a VIP's daily diamonds, and sends everyone else to the shop's VIP page.
class ItemMissionSpecial : public MissionRow {
private:
    void OnCreated() override;
    void OnEnabled() override { Display(); }
    void Display();
    void ClaimOnClick() override;
};

} // namespace vex
