#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

class Button;
class Image;
class RecruitCard;

/// The "Get All" offer of a result panel: the drawn card makes room for its twin, which joins the
/// army too for an ad.
class BonusOffer : public Component {
public:
    /// With true while its cards move, and with false once they have come to rest.
    Event<bool> onBusy;

    void Describe(Fields& fields) override;

    void Offer(const UnitGroupInfo* troop);
    /// Stops whatever moves, and leaves the drawn card alone in the middle.
    void Cancel();

private:
    void OnDisabled() override { Cancel(); }
    void ShowTwin();
    void SetClaimed(bool claimed);
    void WatchAdsGetAllBonusOnClick();
    void Claim();
    void JoinCards();

    Handle<Node> _unitReward;
    Handle<RecruitCard> _twin;
    /// The mark on the twin, and the one that the drawn card gets when they have joined.
    Handle<Image> _iconBonus;
    Handle<Node> _unitX2;
    Handle<Button> _getBonusBtn;
    Handle<Image> _light;
    Vec2 _unitBonusPos1st{};
    Vec2 _unitBonusPos2nd{};

    /// Null unless the twin can be claimed.
    const UnitGroupInfo* _offered = nullptr;
    Tween _motion;
};

} // namespace vex
