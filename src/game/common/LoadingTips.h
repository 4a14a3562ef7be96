#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// Shows the current tip of `config/tips.json` on its node's label whenever it is enabled.
class LoadingTips : public Component {
public:
    bool isNoTips = false;

    void Describe(Fields& fields) override;

    static int TipsListCount();
    /// The index of any of `count` tips but `current`; 0 when there are fewer than two.
    static int DrawOtherTip(int current, int count);

private:
    void OnEnabled() override;
};

} // namespace vex
