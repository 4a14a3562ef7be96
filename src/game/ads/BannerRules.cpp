/*
 * Converts between screen pixels and density-independent pixels, 160 to the inch, to size banners
 * and to judge ads. SizeFor turns shares of the screen into a size to request, while
 * CheckBannerHeight goes the opposite way and measures an ad in screen pixels.
 */
#include "game/ads/BannerRules.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace vex {
namespace {

constexpr float kBaseDpi = 160;
constexpr float kMaxShareOfScreen = 0.17f;
constexpr int kAdaptiveMode = 1;
constexpr int kCustomMode = 2;

int RoundToEven(float value) {
    return Truncate(std::nearbyint(value));
}

} // namespace

BannerRules::BannerRules(Vec2 screenPixels, float dpi)
    : _screen(screenPixels), _dpi(dpi > 0 ? dpi : kBaseDpi) {}

int BannerRules::ScreenSizeToBannerSize(int pixels) const {
    // At 320 dpi, 1080 pixels become 160 / 320 * 1080 = 540.
    return RoundToEven(kBaseDpi / _dpi * static_cast<float>(pixels));
}

BannerSize BannerRules::SizeFor(const BannerMode& mode) const {
    const auto dense = [this](float pixels) { return ScreenSizeToBannerSize(RoundToEven(pixels)); };
    if (mode.bannerMode == kAdaptiveMode)
        return {BannerSize::Kind::Adaptive, dense(_screen.x)};
    if (mode.bannerMode == kCustomMode)
        return {BannerSize::Kind::Custom, dense(mode.customWidthRatio * _screen.x),
                dense(mode.customHeightRatio * _screen.y)};
    // Any other mode gets a default size.
    return {};
}

bool BannerRules::CheckBannerHeight(const AdInfo& adInfo) const {
    if (!adInfo.height)
        return true;
    // On a screen 2000 pixels high the limit is 340. At 320 dpi an ad of height 50 takes 100
    // pixels and passes.
    const float area = kMaxShareOfScreen * _screen.y;
    const float height = _dpi / kBaseDpi * static_cast<float>(*adInfo.height);
    Log::Info("====bannerAreaHeight: {}", area);
    Log::Info("====adHeightPX: {}", height);
    return area >= height;
}

} // namespace vex
