#pragma once

#include "engine/scene/Template.h"
#include "game/common/Popup.h"
#include "game/state/Shared.h"

namespace vex {

class CardFlights;
class GridLayout;
class Group;

/// Shows a list of rewards that are already paid, and then each list that waits in the hub's queue.
/// After `EnableBonusReward`, its next showing offers the same rewards twice more for an ad.
class PopupCongratulation : public Popup, public PopupCongratulationShared {
public:
    void Describe(Fields& fields) override;
    void CloseOnClick() override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void BuildNormalPage();
    void BuildOfferPage();
    /// Scales a page of that size to fill the stage.
    void Fit(Node& page, Vec2 size) const;
    Routine PresentOffer();
    void GetBonusOnClick();
    void GrantBonus();
    Routine MergeOfferRows();

    Template _objectReward;
    /// The room that the pages have.
    Handle<Node> _stage;
    Handle<GridLayout> _rewardGrid;
    /// The offer's two rows: what was paid, and what the ad would add.
    Handle<Node> _rewardBonusGrid1;
    Handle<Group> _rewardBonusGrid2;
    Handle<Group> _plusSign;
    Handle<Node> _buttonAdsBonus;
    Handle<Node> _btnContinue;
    Handle<CardFlights> _flights;

    RewardList _rewards;
};

} // namespace vex
