/*
 * Fills `MainModel::remoteConfigValue` in two passes. The first applies the copies in the store;
 * the second runs once the service has fetched and activated its values. Both go through
 * `TryApply`, so one unreadable text does not stop the keys after it. What the second pass accepts
 * goes back to the store for the next run's first pass.
 */
#include "game/state/RemoteConfig.h"

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Text.h"
#include "engine/storage/Store.h"
#include "game/state/MainModel.h"
#include "game/state/remote/RemoteKeys.h"
#include "services/RemoteValuesService.h"

namespace vex {
namespace {

constexpr int kFirstTestLevel = 2;
constexpr int kLastTestLevel = 100;

// Catches `DataError` alone; any other exception passes on to the caller.
bool TryApply(const RemoteKey& key, const std::string& text) {
    try {
        key.apply(text);
        return true;
    } catch (const DataError& fault) {
        Log::Warning("The remote value {} is unreadable ({}): {}", key.name, fault.what(),
                     Quoted(text));
        return false;
    }
}

void LoadStoredCopies() {
    for (const RemoteKey& key : RemoteKeys())
        if (key.isStored)
            TryApply(key, Store::GetString(key.name));
    // This key is stored as a number, not as text, so it is read apart from the others. The
    // current value is the fallback.
    std::int64_t& level = MainModel::remoteConfigValue.levelShowButtonJingletPack;
    level = Store::GetInt(kJingletPackKey, Saturate(level));
}

RemoteValuesService::Values ServiceDefaults() {
    RemoteValuesService::Values defaults;
    for (const RemoteKey& key : RemoteKeys())
        if (key.serviceDefault)
            defaults[key.name] = *key.serviceDefault;
    for (int level = kFirstTestLevel; level <= kLastTestLevel; ++level)
        defaults[kTestLevelPrefix + std::to_string(level)] = std::to_string(level);
    return defaults;
}

void ApplyKeys() {
    const RemoteConfigValue& remote = MainModel::remoteConfigValue;
    for (const RemoteKey& key : RemoteKeys()) {
        std::string text = RemoteValuesService::Get().GetText(key.name);
        // A bare list such as `[1,2]` becomes `{"data":[1,2]}`. The wrapped text is also what gets
        // stored, so `LoadStoredCopies` needs no wrapping. Empty text stays empty.
        if (key.isBareList && !text.empty())
            text = "{\"data\":" + text + "}";
        // Empty text is applied but not written, which keeps an earlier stored copy.
        if (TryApply(key, text) && key.isStored && !text.empty())
            Store::SetString(key.name, text);
    }
    Store::SetInt(kJingletPackKey, Saturate(remote.levelShowButtonJingletPack));
    Log::Info("Remote level records: {}", remote.allLevelDataConfig.data.size());
    Log::Info("load config complete");
    // Raised last, so that listeners find the keys applied and stored.
    RemoteConfig::loadRemoteConfigComplete.Raise();
}

} // namespace

VEX_COMPONENT(RemoteConfig);

void RemoteConfig::OnCreated() {
    Singleton::OnCreated();
    if (Self().IsDoomed())
        return;
    LoadStoredCopies();
    RemoteValuesService& service = RemoteValuesService::Get();
    service.SetDefaults(ServiceDefaults());
    service.Fetch([] { RemoteValuesService::Get().Activate(ApplyKeys); });
}

} // namespace vex
