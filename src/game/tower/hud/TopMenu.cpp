#include "engine/ui/PointerHandler.h"
#include "game/tower/THGamePlayScene.h"
#include "game/tower/hero/BluePlayer.h"

namespace vex {

/// The top bar. A hero dropped on it goes back, whatever floor lies behind.
class TopMenu : public Component, public DropHandler {
    void OnDrop(const PointerEvent&) override { THGamePlayScene::s_player->OnDrop(false); }
};

VEX_COMPONENT(TopMenu);

} // namespace vex
