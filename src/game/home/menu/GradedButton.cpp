/*
 * Picks a menu button's picture by a level that each subclass reads from the model at the start.
 */
#include "game/home/menu/GradedButton.h"

#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "game/home/menu/MenuRules.h"
#include "game/state/MainModel.h"

namespace vex {

VEX_COMPONENT(ButtonCamp);
VEX_COMPONENT(ButtonSpin);

void GradedButton::Describe(Fields& fields) {
    fields("sprites", _sprites);
    fields("icon", _icon);
}

void GradedButton::SetLevelIcon(int level) {
    // With three pictures, level 5 takes index 2 and level -1 takes index 0. An empty list would
    // leave no valid range to clamp to.
    if (!_sprites.empty())
        _icon->sprite = _sprites[std::clamp(level, 0, Count(_sprites) - 1)];
}

void ButtonCamp::OnStarted() {
    SetLevelIcon(MainModel::recruitCampConfig.GetCurrentChestLevel(MainModel::level));
}

void ButtonSpin::OnStarted() {
    SetLevelIcon(MenuRules::SpinPagesReached() - 1);
}

} // namespace vex
