#pragma once

#include "game/popups/recruit/PackResult.h"

namespace vex {

/// The quick recruit's result panel, whose buttons do not wait for the reveal.
class FastRecruitResult : public PackResult {
public:
    void ShowResult(RecruitPack& pack) override;

private:
    void OnCreated() override;
    void BuyPackOnClick() override;

    /// Runs for a moment after each draw, so that a double tap buys one pack.
    RoutineHandle _tapGuard;
};

} // namespace vex
