#pragma once

#include "engine/scene/Singleton.h"

namespace vex {

/// Asks the player for a review through the store.
class InAppReviewManager : public Singleton<InAppReviewManager> {
public:
    /// Runs the store's review flow, and opens the store page when that fails.
    void Rate();
    static void DirectlyOpen();
};

} // namespace vex
