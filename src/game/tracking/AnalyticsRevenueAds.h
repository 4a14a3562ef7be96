#pragma once

#include "services/AdInfo.h"

namespace vex::AnalyticsRevenueAds {

/// Reports what one showing of an ad earned, to attribution and to analytics.
void SendEventRealtime(const AdImpression& impression);

inline void SendEvent(const AdImpression& impression) {
    SendEventRealtime(impression);
}

} // namespace vex::AnalyticsRevenueAds
