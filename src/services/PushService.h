#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vex {

/// Messages that the makers send to a running game.
class PushService {
public:
    static PushService& Get();
    virtual ~PushService() = default;

    /// The token addresses this installation: never log it.
    Event<const std::string&> onTokenReceived;
    /// Gives the message's sender.
    Event<const std::string&> onMessageReceived;
};

} // namespace vex
