/*
 * Plays the app-open ad service with a timed load and a local screen. `Load` sets `_loaded` after
 * `loadSeconds`, and `Show` uses it up a moment later, so each showing needs a finished load
 * before it. Both answer through the service's events.
 */
#include "engine/core/Flags.h"
#include "services/AppOpenAdService.h"
#include "services/local/AnswerLater.h"
#include "services/local/ServiceScreens.h"

namespace vex {
namespace {

bool failLoads = false;
bool failShows = false;
/// Longer than the game takes to start, so that nobody is greeted by an ad at launch.
float loadSeconds = 5;
VEX_FLAG("appOpen.failLoads", failLoads);
VEX_FLAG("appOpen.failShows", failShows);
VEX_FLAG("appOpen.loadSeconds", loadSeconds);

/// Welcomes a returning player with a tip.
class HouseAppOpenAds final : public Singleton<HouseAppOpenAds>, public AppOpenAdService {
public:
    void Initialize() override {
        AnswerLater(*this, [this] { onInitialized.Raise(); });
    }

    void Load(const std::string& /*unitId*/) override {
        AnswerLater(
            *this, [this] { FinishLoad(); }, loadSeconds);
    }

    void Show() override {
        AnswerLater(*this, [this] { Present(); });
    }

private:
    void FinishLoad() {
        // A failed load also clears an ad that an earlier load had left ready.
        _loaded = !failLoads;
        if (_loaded)
            onLoaded.Raise();
        else
            onLoadFailed.Raise("Told to fail");
    }

    void Present() {
        // The exchange comes first, so the ad is used up even when `failShows` then refuses it.
        if (!std::exchange(_loaded, false) || failShows) {
            onPresentFailed.Raise("No ad could be shown");
            return;
        }
        // `onClosed` waits for the screen's answer, whichever it is; the events below are raised
        // at once.
        ServiceScreens::Instance().Show({"app-open-ad", [this](bool) { onClosed.Raise(); }});
        onOpened.Raise();
        onImpression.Raise();
        onPaid.Raise({.currencyCode = "USD", .value = 0});
    }

    bool _loaded = false;
};

} // namespace

AppOpenAdService& AppOpenAdService::Get() {
    return HouseAppOpenAds::Instance();
}

} // namespace vex
