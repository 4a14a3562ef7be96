#include "game/common/SkinExtensions.h"

#include "engine/animation/Rig.h"

namespace vex {

namespace {

void Wear(Rig& rig, std::vector<std::string> skins) {
    std::erase_if(skins, [&](const std::string& skin) { return !rig.Data().HasSkin(skin); });
    rig.SetSkins(skins);
    rig.SetToSetupPose();
}

} // namespace

void SkinExtensions::SetSkin(Rig& rig, const std::string& skinName) {
    Wear(rig, {skinName});
}

void SkinExtensions::SetMixSkin(Rig& rig, const std::string& skinName, const std::string& weapon) {
    Wear(rig, {skinName, weapon});
}

} // namespace vex
