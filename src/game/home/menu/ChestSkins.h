#pragma once

#include <string>

namespace vex {

/// The skin of the rig `props/chest` for "bronze", "sliver" or "gold" at a chest level from 0.
inline std::string ChestSkin(const std::string& metal, int chestLevel) {
    return chestLevel > 0 ? metal + "_" + std::to_string(chestLevel + 1) : metal;
}

} // namespace vex
