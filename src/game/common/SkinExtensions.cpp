/*
 * Dresses rigs by skin name: `Wear` replaces the whole set and resets the pose, while `SetWounded`
 * edits one entry of the current set.
 */
#include "game/common/SkinExtensions.h"

#include "engine/animation/Rig.h"

namespace vex {

namespace {

void Wear(Rig& rig, std::vector<std::string> skins) {
    // Unknown names are dropped first, so a missing weapon skin still leaves the body dressed.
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

void SkinExtensions::SetWounded(Rig& rig, bool wounded) {
    if (!rig.Data().HasSkin(kWoundedSkin))
        return;
    std::vector<std::string> skins = rig.Skins();
    // Removed even when it is about to be added, so repeated calls do not stack it.
    std::erase(skins, kWoundedSkin);
    if (wounded)
        skins.emplace_back(kWoundedSkin);
    rig.SetSkins(skins);
}

} // namespace vex
