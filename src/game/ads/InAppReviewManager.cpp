/*
 * Runs the store's review as a chain of callbacks: Rate requests the flow, OnRequested launches it
 * and OnLaunched logs the outcome. An error at either step goes to OnFailed, which opens the store
 * page instead.
 */
#include "game/ads/InAppReviewManager.h"

#include "engine/core/Log.h"
#include "services/ReviewService.h"
#include "services/StorePageService.h"

namespace vex {
namespace {

void OnFailed(const std::string& code) {
    InAppReviewManager::DirectlyOpen();
    Log::Info("InAppReviewManager - Android review fail:{}", code);
}

void OnLaunched(const ServiceError& error) {
    // The error is an optional code, and an empty one means success.
    if (error)
        OnFailed(*error);
    else
        Log::Info("InAppReviewManager - Android review success");
}

void OnRequested(const ServiceError& error) {
    if (error)
        OnFailed(*error);
    else
        ReviewService::Get().LaunchFlow(OnLaunched);
}

} // namespace

VEX_COMPONENT(InAppReviewManager);

void InAppReviewManager::Rate() {
    ReviewService::Get().RequestFlow(OnRequested);
}

void InAppReviewManager::DirectlyOpen() {
    StorePageService::Get().Open();
}

} // namespace vex
