/*
 * Moves reward cards to the barrack button or to a camp slot in two stages. Plan collects flights
 * and hides the troops concerned while the popup is open; Launch then animates them all in one
 * sequence. A troop hidden by Plan is shown again either as its card lands or, without a launch,
 * when this component is disabled.
 */
#include "game/popups/reward/CardFlights.h"

#include "engine/scene/World.h"
#include "game/common/PopupManager.h"
#include "game/common/UnitGroup.h"
#include "game/home/camp/Camp.h"
#include "game/home/camp/SlotUnit.h"
#include "game/popups/reward/RewardRules.h"

#include <utility>

namespace vex {
namespace {

constexpr char kBarrackButtonTag[] = "BarrackButton";
constexpr float kJumpHeight = 2;

} // namespace

VEX_COMPONENT(CardFlights);

void CardFlights::Plan(Node& card, const UnitGroupInfo* troop) {
    const std::optional<int> destination = FindCardDestination(troop);
    if (destination == kToBarrack) {
        if (Node* button = World::FindTagged(kBarrackButtonTag))
            _planned.push_back({&card, button, {}});
    } else if (destination && World::Find<Camp>()) {
        // Slots are asked for only when a camp is in the scene; otherwise the card gets no flight.
        const SlotUnit& slot = Camp::GetSlot(*destination);
        Node* view = slot.Unit() ? &slot.Unit()->Self() : nullptr;
        if (view)
            view->SetActive(false);
        _planned.push_back({&card, &slot.Self(), view});
    }
}

void CardFlights::Launch() {
    if (_planned.empty())
        return;
    // Emptied before the popup hides, or OnDisabled would reveal the troops while their cards are
    // still in the air.
    const std::vector<Flight> flights = std::exchange(_planned, {});
    _sequence = Sequence(this);
    for (const Flight& flight : flights) {
        // Taken out of the popup's grid, whose children are destroyed when the popup is disabled.
        flight.card->SetParent(*Self().Parent());
        // All start together. The jump lands after 1 second, when the troop appears, while the
        // card goes on shrinking until 1.5.
        _sequence.Insert(0, Tween::Rotate(flight.card, 360, 0.5f).SetEase(Ease::Linear))
            .Insert(0, Tween::Scale(flight.card, 0, 1.5f))
            .Insert(0, Tween::Jump(flight.card, flight.destination->Position(), kJumpHeight, 1, 1))
            .InsertCallback(1, [flight] { flight.RevealTroop(); });
    }
    _sequence.OnComplete([flights] {
        for (const Flight& flight : flights)
            flight.card->DestroyNow();
        PopupManager::RestoreControls();
    });
}

void CardFlights::OnDisabled() {
    // Closed without a launch: no troop may stay hidden.
    for (const Flight& flight : std::exchange(_planned, {}))
        flight.RevealTroop();
}

void CardFlights::Flight::RevealTroop() const {
    // Should two cards lead to one slot, the second landing leaves the troop as it is and doesn't
    // shrink it again.
    if (!troopView || troopView->ActiveSelf())
        return;
    troopView->SetActive(true);
    troopView->SetScale(0);
    Tween::Scale(troopView, 1, 0.25f);
}

} // namespace vex
