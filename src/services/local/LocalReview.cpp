#include "engine/core/Flags.h"
#include "engine/scene/Singleton.h"
#include "services/ReviewService.h"
#include "services/local/AnswerLater.h"

namespace vex {
namespace {

bool failRequest = false;
bool failLaunch = false;
VEX_FLAG("review.failRequest", failRequest);
VEX_FLAG("review.failLaunch", failLaunch);

/// Succeeds without a dialog, as a store does when it chooses not to ask.
class LocalReview final : public Singleton<LocalReview>, public ReviewService {
public:
    void RequestFlow(Reply reply) override {
        ReplyLater(*this, std::move(reply), failRequest, "RequestFailed");
    }

    void LaunchFlow(Reply reply) override {
        ReplyLater(*this, std::move(reply), failLaunch, "LaunchFailed");
    }
};

} // namespace

ReviewService& ReviewService::Get() {
    return LocalReview::Instance();
}

} // namespace vex
