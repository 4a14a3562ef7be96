#include "engine/render/Label.h"
#include "game/home/countdown/BossAttempts.h"

namespace vex {

/// Keeps its node's label at the boss attempts left, or at the wait for the next one.
class BossAttemptLabel : public Component {
public:
    void Describe(Fields& fields) override { fields("inPopup", _inPopup); }

private:
    void OnEnabled() override { OnUpdate(); }
    void OnUpdate() override {
        Self().Require<Label>().text =
            _inPopup ? BossAttempts::PopupText() : BossAttempts::ButtonText();
    }

    bool _inPopup = false;
};

VEX_COMPONENT(BossAttemptLabel);

} // namespace vex
