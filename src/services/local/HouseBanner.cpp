/*
 * Shows a strip built from a template under the banner's own node, and reports an impression for
 * each strip built. `Show` does not check that a load has succeeded.
 */
#include "services/local/HouseBanner.h"

#include "engine/scene/Template.h"
#include "services/local/AnswerLater.h"
#include "services/local/HouseAds.h"

namespace vex {

void HouseBanner::Load() {
    AnswerLater(*this, [this] {
        if (HouseAds::faults.failLoads) {
            onLoadFailed.Raise("Told to fail");
            return;
        }
        AdInfo info = HouseAds::InfoOf("banner");
        // Stays empty unless the flag gives a height.
        info.height = HouseAds::faults.bannerHeight;
        onLoaded.Raise(info);
    });
}

void HouseBanner::Show() {
    // A second `Show` while the strip stands adds neither a strip nor an impression.
    if (_strip)
        return;
    _strip = &Template::Load("services/banner").Instantiate(Self());
    AnswerLater(*this, [this] {
        const AdInfo info = HouseAds::InfoOf("banner");
        HouseAds::Instance().ReportImpression(info);
        onDisplayed.Raise(info);
    });
}

void HouseBanner::Hide() {
    if (_strip)
        _strip->DestroyNow();
}

} // namespace vex
