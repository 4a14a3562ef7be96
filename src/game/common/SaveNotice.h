#pragma once

#include "engine/scene/Component.h"
#include "game/state/SaveTrouble.h"

namespace vex {

/// Tells the player by a toast of flushes that fail, and, on the first scene after the title, of a
/// damaged save that was set aside.
class SaveNotice : public Component {
private:
    void OnCreated() override;
    void OnSceneLoaded();
    void AfterFlush(const std::string& reason);

    SaveTrouble _trouble;
    bool _toldOfLoad = false;
};

} // namespace vex
