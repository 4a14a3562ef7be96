/*
 * Follows the arrow's tip across the cells: entering one highlights its label and reports its
 * multiplier, and leaving it undoes the highlight.
 */
#include "game/tower/screens/ArrowSpinBonusGold.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Label.h"
#include "engine/ui/OverlapSensor.h"
#include "game/hubs/GameController.h"
#include "game/tower/Feedback.h"

namespace vex {
namespace {

constexpr float kLabelGrowth = 10;

} // namespace

VEX_COMPONENT(ArrowSpinBonusGold);

void ArrowSpinBonusGold::Describe(Fields& fields) {
    fields("anim", _anim);
    fields("tip", _tip);
    fields("onCellColor", _onCellColor);
    fields("offCellColor", _offCellColor);
}

void ArrowSpinBonusGold::OnCreated() {
    Listen(_tip->entered, &ArrowSpinBonusGold::EnterCell);
    Listen(_tip->left, &ArrowSpinBonusGold::LeaveCell);
}

void ArrowSpinBonusGold::Stop() {
    _anim->Stop();
}

void ArrowSpinBonusGold::EnterCell(Node& cell) {
    Label& label = *cell.GetInChildren<Label>();
    label.SetColor(_onCellColor);
    // LeaveCell takes off the same amount, so each entry needs exactly one exit or the label's
    // size drifts.
    label.size += kLabelGrowth;
    // Reads the second character as a digit: "x3" gives '3' - '0' = 3. Multipliers must therefore
    // have one digit, and at() throws if the label is shorter than two characters.
    GameController::UpdateBonusGoldWatchAds(label.text.at(1) - '0');
    Feedback::Vibrate(10);
}

void ArrowSpinBonusGold::LeaveCell(Node& cell) {
    Label& label = *cell.GetInChildren<Label>();
    label.SetColor(_offCellColor);
    label.size -= kLabelGrowth;
}

} // namespace vex
