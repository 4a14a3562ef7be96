#pragma once

#include "engine/scene/Singleton.h"

namespace vex {

/// Brings the remote values into `MainModel`: at once the copies that the last run stored, and a
/// few frames later the service's answer. A value that cannot be read is logged and left as it was.
class RemoteConfig : public Singleton<RemoteConfig> {
public:
    /// Raised once a run, after every key has been applied, even when the fetch failed.
    static inline Event<> loadRemoteConfigComplete;

private:
    void OnCreated() override;
};

} // namespace vex
