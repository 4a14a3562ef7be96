#pragma once

#include "services/local/ServiceScreen.h"

namespace vex {

class Image;
class Label;

/// A house ad that counts down to its reward. Closed before that, it answers no.
class RewardedScreen : public ServiceScreen {
public:
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void CloseOnClick() { Answer(IsEarned()); }
    bool IsEarned() const { return _watched >= _seconds; }

    float _seconds = 3;
    Handle<Image> _bar;
    Handle<Label> _countdown;
    /// What shows before the reward is earned, and what after.
    Handle<Node> _waiting;
    Handle<Node> _earned;

    float _watched = 0;
};

} // namespace vex
