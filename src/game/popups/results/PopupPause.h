#pragma once

#include "game/common/Popup.h"

namespace vex {

class Pulse;

/// Freezes the battle for as long as it shows. Leaving from here keeps a retry's boost.
class PopupPause : public Popup {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    void ContinueOnClick();
    void RetryOnClick();
    void HomeOnClick();

    /// The beat of the prompt to start the battle, which rests meanwhile.
    Handle<Pulse> _animTextTapToStart;
};

} // namespace vex
