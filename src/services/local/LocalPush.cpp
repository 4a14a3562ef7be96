#include "engine/core/Flags.h"
#include "engine/scene/Singleton.h"
#include "services/PushService.h"
#include "services/local/AnswerLater.h"

namespace vex {
namespace {

bool failRegistration = false;
/// When set, one message from this sender follows the token.
std::string messageFrom;
VEX_FLAG("push.fail", failRegistration);
VEX_FLAG("push.messageFrom", messageFrom);

/// Hands out a token that addresses nothing.
class LocalPush final : public Singleton<LocalPush>, public PushService {
    void OnStarted() override {
        AnswerLater(*this, [this] {
            if (failRegistration)
                return;
            onTokenReceived.Raise("local-token");
            if (!messageFrom.empty())
                onMessageReceived.Raise(messageFrom);
        });
    }
};

} // namespace

PushService& PushService::Get() {
    return LocalPush::Instance();
}

} // namespace vex
