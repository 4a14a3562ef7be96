#pragma once

#include "engine/scene/Singleton.h"

#include <deque>

namespace vex {

/// Shows the stand-ins' screens one after the other, whatever scene is loaded meanwhile.
class ServiceScreens : public Singleton<ServiceScreens> {
public:
    struct Request {
        /// A template under `services/` with a `ServiceScreen` on its top node.
        std::string screen;
        std::function<void(bool accepted)> onAnswered;
        std::function<void(Node& screen)> onOpened = {};
    };

    void Show(Request request);

private:
    void OpenFirst();
    void OnAnswered(bool accepted);

    /// The first is the one that is up.
    std::deque<Request> _requests;
    Subscription _answer;
};

} // namespace vex
