#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// A stand-in's screen over the whole game. Game time stands still while it is up.
class ServiceScreen : public Component {
public:
    /// Raised once, when the screen has gone, with whether the player accepted.
    Event<bool> onAnswered;

    void Describe(Fields& fields) override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void Answer(bool accepted);

private:
    void AcceptOnClick() { Answer(true); }
    void DeclineOnClick() { Answer(false); }
};

} // namespace vex
