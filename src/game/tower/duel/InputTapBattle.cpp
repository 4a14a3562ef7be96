#include "engine/ui/PointerHandler.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/duel/TapBattleController.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {

/// The duel's tap area: each tap that counts is a blow of the hero's.
class InputTapBattle : public Component, public PressHandler {
    void OnPointerClick(const PointerEvent&) override {
        constexpr float tapAmount = 0.075f;
        if (!TapBattleController::TakeTurn())
            return;
        THGamePlayScene::s_player->AttackTapBattle();
        TapBattleController::UpdateAmountTapBattle(tapAmount);
    }
};

VEX_COMPONENT(InputTapBattle);

} // namespace vex
