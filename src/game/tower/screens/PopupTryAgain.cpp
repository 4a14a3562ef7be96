#include "game/common/Popup.h"
#include "game/hubs/GameController.h"

namespace vex {

/// Follows a lost challenge level, which has no lose screen. Closing it leaves the board on show.
class PopupTryAgain : public Popup {
public:
    void Describe(Fields& fields) override {
        Popup::Describe(fields);
        fields.Handler("ReplayOnClick", this, &PopupTryAgain::ReplayOnClick);
    }

private:
    void ReplayOnClick() {
        CloseOnClick();
        GameController::ReplayLevel();
    }
};

VEX_COMPONENT(PopupTryAgain);

} // namespace vex
