#include "game/popups/recruit/FastRecruitResult.h"

namespace vex {

namespace {

constexpr float kDoubleTapSeconds = 0.3f;

} // namespace

VEX_COMPONENT(FastRecruitResult);

void FastRecruitResult::ShowResult(RecruitPack& pack) {
    PackResult::ShowResult(pack);
    ShowButtonBuy();
    _tapGuard = After(kDoubleTapSeconds, [] {});
}

void FastRecruitResult::BuyPackOnClick() {
    if (!_tapGuard.IsRunning())
        PackResult::BuyPackOnClick();
}

} // namespace vex
