#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

namespace vex {

struct UnitGroupInfo;

/// Flies the reward popup's troop cards to where their troops went, after the popup has hidden.
/// Meanwhile they are children of the popup host, so whatever waits for the popups waits for them.
class CardFlights : public Component {
public:
    /// Notes the card's flight, if it has a destination, and hides the troop that stands there.
    void Plan(Node& card, const UnitGroupInfo* troop);
    /// Starts all that were planned.
    void Launch();
    /// Ends those in the air at once.
    void Finish() { _sequence.Kill(true); }

private:
    struct Flight {
        Handle<Node> card;
        Handle<Node> destination;
        /// The troop that appears as the card lands; empty for the barrack.
        Handle<Node> troopView;

        void RevealTroop() const;
    };

    void OnDisabled() override;

    std::vector<Flight> _planned;
    Sequence _sequence;
};

} // namespace vex
