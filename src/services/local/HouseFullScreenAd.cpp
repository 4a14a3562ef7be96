/*
 * Runs a full-screen ad from load to close: `Load` sets `_loaded`, `Show` clears it and opens a
 * screen, and that screen's answer ends in `OnAnswered`.
 */
#include "services/local/HouseFullScreenAd.h"

#include "services/local/AnswerLater.h"
#include "services/local/HouseAds.h"
#include "services/local/ServiceScreens.h"

namespace vex {

void HouseFullScreenAd::Load() {
    AnswerLater(*this, [this] {
        _loaded = !HouseAds::faults.failLoads;
        (_loaded ? onLoaded : onLoadFailed).Raise();
    });
}

bool HouseFullScreenAd::IsReady() const {
    return _loaded && !HouseAds::faults.notReady;
}

void HouseFullScreenAd::Show(const std::string& placement) {
    // The exchange runs before the flag is tested, so a refused showing also costs the load.
    // `notReady` is not consulted here.
    if (!std::exchange(_loaded, false) || HouseAds::faults.failShows) {
        AnswerLater(*this, [this] { onDisplayFailed.Raise(); });
        return;
    }
    const AdInfo info = HouseAds::InfoOf(format, placement);
    ServiceScreens::Instance().Show(
        {format + "-ad", [ad = Handle(this), info](bool earned) { ad->OnAnswered(info, earned); }});
}

void HouseFullScreenAd::OnAnswered(const AdInfo& info, bool earned) {
    HouseAds::Instance().ReportImpression(info);
    // A withheld or unearned reward still leads to `onClosed`.
    if (earned && !HouseAds::faults.withholdReward)
        onRewarded.Raise();
    onClosed.Raise(info);
}

} // namespace vex
