#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RunValue.h"

namespace vex {

/// The part of `MainModel` by which screens tell each other how they stand. None of it is saved.
struct ScreenModel {
    /// The tower's canvas on a tablet.
    static inline const Vec2 referenceResolution{1080, 1920};
    /// Canvas units kept free for the banner, and screen pixels to a canvas unit.
    static inline float& canvasBottomPadding = RunValue(180);
    static inline float& canvasHeightScale = RunValue(1);

    /// The loading tip shown last.
    static inline int& randomTips = RunValue(0);
    /// Whether the camp may show its merge hint.
    static inline bool& ishandGuideShow = RunValue(false);
    /// Whether a tutorial leads the player to the recruit camp, or to a merge in the barrack.
    static inline bool& forceUseCamp = RunValue(false);
    static inline bool& forceMergeInBarrack = RunValue(false);

    /// Whether the screen is wide enough for the tower's tablet camera.
    static bool IsTablet();
    /// Whether it is tall or large enough for the home screen's tablet layout.
    static bool IsTabletScreen();
};

namespace DeviceExtensions {
/// Infinite when the screen reports no density.
float DeviceDiagonalSizeInInches();
} // namespace DeviceExtensions

} // namespace vex
