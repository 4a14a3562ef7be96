/*
 * Turns the outcome of flushes and of loading the save into toasts, where `AfterFlush` only stores
 * the latest reason under the title and `OnSceneLoaded` passes it on later.
 */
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
    // The order of the two tests matters: under the title `||` stops before the exchange, so
    // `_toldOfLoad` is not used up until another scene loads.
    if (UnderTitle() || std::exchange(_toldOfLoad, true))
        return;
    Tell(SaveTrouble::AfterLoad(Store::SetAsidePath()));
    if (!_failedUnderTitle.empty())
        AfterFlush(std::exchange(_failedUnderTitle, ""));
}

void SaveNotice::AfterFlush(const std::string& reason) {
    if (UnderTitle())
        _failedUnderTitle = reason;
    else
        Tell(_trouble.AfterFlush(reason, Time::Real()));
}

bool SaveNotice::UnderTitle() {
    return World::SceneName() == GameConstant::SCENE_LOADING;
}

void SaveNotice::Tell(const std::optional<std::string>& notice) {
    if (notice)
        MessageManager::Instance().Show(*notice);
}

} // namespace vex
