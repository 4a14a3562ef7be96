#include "game/ads/AppOpenAdManager.h"

namespace vex {

/// Starts the consent flow with the game.
class AppOpenAdLauncher : public Singleton<AppOpenAdLauncher> {
    void OnCreated() override {
        Singleton::OnCreated();
        if (!Self().IsDoomed())
            AppOpenAdManager::Instance().InitGDPR();
    }
};

VEX_COMPONENT(AppOpenAdLauncher);

} // namespace vex
