#pragma once

#include "engine/core/RunValue.h"
#include "engine/storage/Store.h"

namespace vex {

/// The state of the book's lesson on heroes, which the hero notice starts.
struct PopupTroopsBookShared {
    /// Holds 1 once the lesson is done.
    static constexpr const char* kTutHeroKey = "Troop-book-hero-tut";
    /// Whether the book gives the lesson when it next opens.
    static inline bool& inTutHero = RunValue(false);

    static bool CheckTutHero() { return Store::GetInt(kTutHeroKey) == 1; }
};

} // namespace vex
