/*
 * Bundles a failure's message with the location it concerns and, when a web request was behind it,
 * that request's result.
 */
#pragma once

#include "game/bundles/WebRequestResult.h"

#include <stdexcept>

namespace vex {

/// Why a provider could not deliver a location.
class RemoteProviderException : public std::runtime_error {
public:
    RemoteProviderException(const std::string& message, std::string locationName,
                            std::optional<WebRequestResult> result = {})
        : std::runtime_error(message), location(std::move(locationName)),
          webRequestResult(std::move(result)) {}

    std::string location;
    // Empty when the failure has no request to describe; ToString then gives the headed message
    // alone, without a second line.
    std::optional<WebRequestResult> webRequestResult;

    std::string ToString() const {
        const std::string head = std::string("RemoteProviderException : ") + what();
        return webRequestResult ? head + "\nWebRequestResult : " + webRequestResult->ToString()
                                : head;
    }
};

} // namespace vex
