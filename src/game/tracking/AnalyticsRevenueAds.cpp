/*
 * Turns one ad impression into four reports: the same parameters go as "ad_impression" to
 * attribution and analytics and as "ad_impression_tovr" to analytics, and a separate revenue
 * record goes to attribution.
 */
#include "game/tracking/AnalyticsRevenueAds.h"

#include "engine/core/Text.h"
#include "services/AnalyticsService.h"
#include "services/AttributionService.h"

namespace vex {

void AnalyticsRevenueAds::SendEventRealtime(const AdImpression& impression) {
    // Revenue is passed on as it stands, without conversion, so it has to be in this currency
    // already.
    const char* currency = "USD";
    const EventParameters parameters{
        {"ad_platform", impression.platform},   {"ad_source", impression.network},
        {"ad_format", impression.instanceName}, {"currency", currency},
        {"value", impression.revenue},          {"precision", impression.precision}};
    AttributionService::Get().SendEvent("ad_impression", AsTexts(parameters));
    AnalyticsService::Get().LogEvent("ad_impression", parameters);
    AnalyticsService::Get().LogEvent("ad_impression_tovr", parameters);
    // The platform fills both network fields, in lower case for the first. The country and the
    // placement are sent in this record alone.
    AttributionService::Get().LogAdRevenue({.monetizationNetwork = ToLower(impression.platform),
                                            .mediationNetwork = impression.platform,
                                            .currency = currency,
                                            .revenue = impression.revenue,
                                            .additional = {{"ad_unit", impression.instanceName},
                                                           {"ad_type", impression.network},
                                                           {"country", impression.country},
                                                           {"placement", impression.placement}}});
}

} // namespace vex
