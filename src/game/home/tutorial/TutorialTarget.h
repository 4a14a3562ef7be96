#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// `RecruitResult` is the panel that shows a recruited troop; the others are buttons.
VEX_ENUM(TutorialRole, BuyCommonPack, BuyRarePack, CloseCamp, RecruitResult, ResultBuy, ResultNope,
         CollectIdleReward);

/// Tells the tutorial what a node of a popup is. Popups are built on demand, so the scene cannot
/// name their nodes.
class TutorialTarget : public Component {
public:
    /// The scene's node of that role, shown or not; null when there is none.
    static Node* Find(TutorialRole role);

    void Describe(Fields& fields) override { fields("role", _role); }

private:
    TutorialRole _role{};
};

} // namespace vex
