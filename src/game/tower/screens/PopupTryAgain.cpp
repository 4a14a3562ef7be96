#include "game/common/Popup.h"
#include "game/hubs/GameController.h"

namespace vex {

/// Follows a lost challenge level, which has no lose screen. Closing it leaves the board on show.
class PopupTryAgain : public Popup {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields.Handler("ReplayOnClick", this, &PopupTryAgain::ReplayOnClick);
        fields.Handler("SkipOnClick", this, &PopupTryAgain::SkipOnClick);
    }

private:
    void ReplayOnClick() {
        CloseOnClick();
        GameController::ReplayLevel();
    }

    /// Free, as the skip of the level's own bar is while a challenge is the unlocked level.
    void SkipOnClick() {
        CloseOnClick();
        GameController::SkipLevel();
    }
};

VEX_COMPONENT(PopupTryAgain);

} // namespace vex
