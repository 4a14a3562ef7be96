/*
 * Tells tablets from phones by the screen's aspect and, for the home screen, also by a diagonal
 * above 6.5 inches.
 */
#include "game/state/model/ScreenModel.h"

#include "engine/render/Screen.h"

namespace vex {

bool ScreenModel::IsTablet() {
    return Screen::Aspect() >= 0.75f;
}

bool ScreenModel::IsTabletScreen() {
    return 1 / Screen::Aspect() >= 0.749f || DeviceExtensions::DeviceDiagonalSizeInInches() > 6.5f;
}

// 1080 by 1920 pixels at 400 per inch give about 2203 / 400, or 5.5 inches.
float DeviceExtensions::DeviceDiagonalSizeInInches() {
    return glm::length(Screen::Size()) / Screen::Dpi();
}

} // namespace vex
