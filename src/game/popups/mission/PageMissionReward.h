#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace vex {

class Button;

/// The pass: its levels side by side, while it is shown. It also pays what is claimed from them.
class PageMissionReward : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _content->DestroyChildren(); }
    void DisplayHeader();
    void ScrollToLevelReached();
    void GoldenPassOnClick();
    void OnClaimAllFreeReward();
    void OnClaimAllPremiumReward();

    Template _objectItemMissionReward;
    Handle<Node> _content;
    Handle<Node> _iconLockGoldenPass;
    Handle<Button> _btnGoldenPass;
};

} // namespace vex
