#include "game/common/SaveNotice.h"

#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "game/common/MessageManager.h"
#include "game/config/GameConstant.h"

namespace vex {

VEX_COMPONENT(SaveNotice);

void SaveNotice::OnCreated() {
    Listen(Store::onFlushed, &SaveNotice::AfterFlush);
    Listen(World::onSceneLoaded, &SaveNotice::OnSceneLoaded);
}

void SaveNotice::OnSceneLoaded() {
    // The title covers the toast.
    if (World::SceneName() == GameConstant::SCENE_LOADING || std::exchange(_toldOfLoad, true))
        return;
    if (const std::optional<std::string> notice = SaveTrouble::AfterLoad(Store::SetAsidePath()))
        MessageManager::Instance().Show(*notice);
}

void SaveNotice::AfterFlush(const std::string& reason) {
    if (const std::optional<std::string> notice = _trouble.AfterFlush(reason, Time::Real()))
        MessageManager::Instance().Show(*notice);
}

} // namespace vex
