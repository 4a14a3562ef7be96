#pragma once

#include <string>

namespace vex {
class Rig;
}

/// Dresses a rig and returns it to its setup pose. A skin that it does not have adds nothing.
namespace vex::SkinExtensions {

void SetSkin(Rig& rig, const std::string& skinName);
void SetMixSkin(Rig& rig, const std::string& skinName, const std::string& weapon);

/// The overlay of dents and tears that a hurt fighter wears over its skin in battle.
inline constexpr char kWoundedSkin[] = "wounded";
/// Puts the overlay on or takes it off, keeping the pose and the other skins.
void SetWounded(Rig& rig, bool wounded);

} // namespace vex::SkinExtensions
