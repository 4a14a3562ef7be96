#include "game/popups/recruit/FastRecruitResult.h"

#include "game/hubs/HomeEvents.h"

namespace vex {

namespace {

constexpr float kDoubleTapSeconds = 0.3f;

} // namespace

VEX_COMPONENT(FastRecruitResult);

void FastRecruitResult::OnCreated() {
    PackResult::OnCreated();
    // The tutorial can lead from here to a menu button, as when this troop opened the barrack.
    Listen(HomeEvents::onStopTutorialPointButtonFeature, [this] { SetActive(false); });
}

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
