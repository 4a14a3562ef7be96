#pragma once

#include "engine/scene/Component.h"
#include "game/state/SaveTrouble.h"

namespace vex {

/// Tells the player by a toast of flushes that fail, and of a damaged save that was set aside. The
/// title covers the toast, so what happens under it is told on the first scene.
class SaveNotice : public Component {
private:
    void OnCreated() override;
    void OnSceneLoaded();
    void AfterFlush(const std::string& reason);
    static bool UnderTitle();
    static void Tell(const std::optional<std::string>& notice);

    SaveTrouble _trouble;
    /// Why the last flush under the title failed; empty when it succeeded.
    std::string _failedUnderTitle;
    bool _toldOfLoad = false;
};

} // namespace vex
