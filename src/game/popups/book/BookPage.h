#pragma once

#include "game/config/SpriteName.h"

#include <optional>

namespace vex {

/// What the book tells of a troop class or a hero at one level.
struct BookPage {
    std::string title;
    /// The player's level that opens a locked entry.
    std::optional<int> levelUnlock;

    std::string rig;
    std::string skin;
    std::string animation = "idle";
    float scale = 1;

    int health = 0;
    int damage = 0;
    int count = 0;
    std::string speed;

    std::string skillTitle;
    std::string skillDetail;
    /// None for a skill that the player does not fire.
    SpriteName skillIcon;
    bool isSkillLocked = false;
    /// What a tap on the locked skill answers; empty for no answer.
    std::string skillNotice;
};

} // namespace vex
