#pragma once

#include <optional>
#include <string>

namespace vex {

/// What the ad service knows of one ad.
struct AdInfo {
    std::string format;
    std::string placement;
    std::string network;
    double revenue = 0;
    /// A banner's height in density-independent pixels.
    std::optional<int> height = {};
};

/// The revenue of one showing of an ad.
struct AdImpression {
    /// The mediation service that served it.
    std::string platform;
    std::string network;
    std::string instanceName;
    std::string precision;
    std::string country;
    std::string placement;
    double revenue = 0;
};

/// What an app-open ad paid.
struct AdValue {
    std::string currencyCode;
    /// Millionths of the currency.
    std::int64_t value = 0;
};

/// In density-independent pixels.
struct BannerSize {
    enum class Kind { Standard, Adaptive, Custom };

    Kind kind = Kind::Standard;
    int width = 0;
    int height = 0;

    bool operator==(const BannerSize&) const = default;
};

} // namespace vex
