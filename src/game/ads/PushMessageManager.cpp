#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"
#include "services/PushService.h"

namespace vex {

/// Notes in the log what the push service delivers.
class PushMessageManager : public Singleton<PushMessageManager> {
    void OnStarted() override {
        PushService& service = PushService::Get();
        Listen(service.onTokenReceived,
               [](const std::string& /*token*/) { Log::Info("Received Registration Token: "); });
        Listen(service.onMessageReceived, [](const std::string& sender) {
            Log::Info("Received a new message from: {}", sender);
        });
    }
};

VEX_COMPONENT(PushMessageManager);

} // namespace vex
