/*
 * Queues screen requests and keeps the front one open; its answer removes it and opens the next.
 */
#include "services/local/ServiceScreens.h"

#include "engine/scene/Template.h"
#include "services/local/ServiceScreen.h"

namespace vex {

void ServiceScreens::Show(Request request) {
    _requests.push_back(std::move(request));
    // A size of 1 means nothing was up.
    if (_requests.size() == 1)
        OpenFirst();
}

void ServiceScreens::OpenFirst() {
    const Request& request = _requests.front();
    auto& screen = Template::Load("services/" + request.screen).Instantiate<ServiceScreen>(Self());
    _answer = screen.onAnswered.Subscribe([this](bool accepted) { OnAnswered(accepted); });
    if (request.onOpened)
        request.onOpened(screen.Self());
}

void ServiceScreens::OnAnswered(bool accepted) {
    const Request answered = std::move(_requests.front());
    _requests.pop_front();
    // Opens before the callback: in the other order, a callback calling Show on an empty queue
    // would open its screen, and this check would open it again.
    if (!_requests.empty())
        OpenFirst();
    answered.onAnswered(accepted);
}

} // namespace vex
