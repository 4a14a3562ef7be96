#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "game/hubs/MainController.h"

#include <limits>

namespace vex {

/// The hidden way to the cheat popup: three invisible buttons, tapped quickly from left to right.
class CheatTestGame : public Component {
public:
    void Describe(Fields& fields) override {
        fields("duration", _duration);
        fields.Handler("ButtonLeftOnClick", this, &CheatTestGame::ButtonLeftOnClick);
        fields.Handler("ButtonCenterOnClick", this, &CheatTestGame::ButtonCenterOnClick);
        fields.Handler("ButtonRightOnClick", this, &CheatTestGame::ButtonRightOnClick);
    }

private:
    static constexpr double kNever = -std::numeric_limits<double>::infinity();

    void ButtonLeftOnClick() { _timeLeft = Time::Now(); }

    void ButtonCenterOnClick() {
        if (Follows(_timeLeft))
            _timeCenter = Time::Now();
        else
            Reset();
    }

    void ButtonRightOnClick() {
        if (Follows(_timeCenter))
            MainController::OpenPopup(PopupType::Cheat);
        else
            Reset();
    }

    bool Follows(double tap) const { return Time::Now() - tap <= _duration; }
    void Reset() { _timeLeft = _timeCenter = kNever; }

    /// The longest gap between two taps, in seconds.
    float _duration = 1;
    double _timeLeft = kNever;
    double _timeCenter = kNever;
};

VEX_COMPONENT(CheatTestGame);

} // namespace vex
