#pragma once

#include <string>
#include <vector>

namespace vex {

/// A skin of the tower's hero, and the ways in which it can be had.
struct SkinInfo {
    std::string skin = "90";
    int gold = 0;
    int diamond = 0;
    /// The level whose rescue wins it.
    int rescue = 0;
    bool ads = false;
    bool spin = false;
    bool dailyReward = false;
    bool treasure = false;
};

struct RescueSkinInfo {
    std::string skin;
    int levelUnlock;

    explicit RescueSkinInfo(const SkinInfo& info) : skin(info.skin), levelUnlock(info.rescue) {}
};

/// A catalogue of such skins. The game ships none.
struct SkinConfig {
    std::vector<SkinInfo> skins;
};

} // namespace vex
