#pragma once

#include "game/popups/recruit/PackResult.h"

namespace vex {

/// The recruit camp's result panel. In the showing of the player's first pack, it has the tutorial
/// point at each next button.
class RecruitResult : public PackResult {
public:
    void Describe(Fields& fields) override;
    void ShowResult(RecruitPack& pack) override;

private:
    void OnDisabled() override;
    void BuyPackOnClick() override;
    void NopeOnClick() override;
    void UpdateButtonBuy() override;
    void OnButtonsShown() override;
    void MoreGoldOnClick();

    /// Leads to the not-enough box.
    Handle<Node> _btnMoreGold;
    bool _firstTimeOpenResult = false;
};

} // namespace vex
