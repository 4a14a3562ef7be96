#pragma once

#include "game/home/tutorial/TutorialTarget.h"

namespace vex {

/// Chooses the buttons that lead a player through buying packs. It never chooses one that the
/// player cannot pay for.
class ForcedPurchase {
public:
    /// With the list of packs showing.
    static TutorialRole OnPackList();
    /// With the result of a pack of that type showing; nothing when that pack is still locked.
    std::optional<TutorialRole> OnResult(std::string_view packType);

private:
    int _repeatsAsked = 0;
};

} // namespace vex
