#pragma once

#include <string>

namespace vex {
class Rig;
}

/// Dresses a rig and returns it to its setup pose. A skin that it does not have adds nothing.
namespace vex::SkinExtensions {

void SetSkin(Rig& rig, const std::string& skinName);
void SetMixSkin(Rig& rig, const std::string& skinName, const std::string& weapon);

} // namespace vex::SkinExtensions
