/*
 * Turns two settings, the application id and the store host, into an https address and hands it to
 * the platform to open. The settings are asked for on each call, and an empty one ends the call
 * with a log line and no browser.
 */
#include "engine/core/Log.h"
#include "engine/core/RunValue.h"
#include "engine/platform/Application.h"
#include "engine/storage/Settings.h"
#include "services/StorePageService.h"

namespace vex {
namespace {

/// Opens the page on the store host of the settings in the player's browser.
class LocalStorePage final : public StorePageService {
public:
    void Open() override {
        const Settings& settings = Settings::Current();
        if (settings.applicationId.empty()) {
            Log::Warning("Unable to open URL, invalid OS");
            return;
        }
        // Checked after the id, so with both empty just the warning is logged.
        if (settings.storeHost.empty()) {
            Log::Info("No store host is set: the store page stays closed");
            return;
        }
        Application::OpenUrl(fmt::format("https://{}/store/apps/details?id={}", settings.storeHost,
                                         settings.applicationId));
    }
};

} // namespace

StorePageService& StorePageService::Get() {
    static LocalStorePage& service = RunValue();
    return service;
}

} // namespace vex
