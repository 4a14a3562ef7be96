/*
 * Drives the hand that shows how to deploy a card or scroll the list. ShowDeploy runs an endless
 * routine, ShowScroll a looping animation, and Stop ends either.
 */
#include "game/home/barrack/BarrackTutorial.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"

namespace vex {

namespace {

constexpr float kHoldSeconds = 1.34f;
constexpr float kMoveSeconds = 2;
constexpr float kRestSeconds = 0.5f;

} // namespace

VEX_COMPONENT(BarrackTutorial);

void BarrackTutorial::Describe(Fields& fields) {
    fields("hand", _hand);
    fields("tip", _tip);
    fields("scrollStart", _scrollStart);
}

void BarrackTutorial::ShowDeploy(Node& cell, Node& slot) {
    SetActive(true);
    _tip->SetActive(true);
    StartRoutine(Demonstrate(&cell, &slot));
}

void BarrackTutorial::ShowScroll() {
    // Ends a deploy demonstration first, as its tween would go on pulling the hand away from the
    // start of the scroll.
    Stop();
    SetActive(true);
    _tip->SetActive(false);
    _hand->Self().SetPosition(_scrollStart->Position());
    _hand->Play("drag_right", true);
}

void BarrackTutorial::Stop() {
    Tween::KillAll(_hand->Self());
    SetActive(false);
}

Routine BarrackTutorial::Demonstrate(Handle<Node> cell, Handle<Node> slot) {
    // Has no exit of its own and relies on Stop. A round takes 1.34 + 2 + 0.5 = 3.84 seconds, and
    // both positions are read again in each, so the hand follows a cell or slot that has moved.
    for (;;) {
        _hand->Self().SetPosition(cell->Position());
        _hand->Play("hold");
        co_await Seconds(kHoldSeconds);
        _hand->Play("move");
        Tween::Move(_hand->Self(), slot->Position(), kMoveSeconds);
        co_await Seconds(kMoveSeconds + kRestSeconds);
    }
}

} // namespace vex
