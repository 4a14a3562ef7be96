#include "game/state/model/ScreenModel.h"

#include "engine/render/Screen.h"

namespace vex {

bool ScreenModel::IsTablet() {
    return Screen::Aspect() >= 0.75f;
}

bool ScreenModel::IsTabletScreen() {
    const float diagonalInches = glm::length(Screen::Size()) / Screen::Dpi();
    return 1 / Screen::Aspect() >= 0.749f || diagonalInches > 6.5f;
}

} // namespace vex
