#pragma once

#include "engine/scene/Component.h"

namespace vex {

class ClipPlayer;
class OverlapSensor;

/// The arrow that swings over the win screen's multipliers, and reports each that it enters.
/// A cell holds a label such as "x3".
class ArrowSpinBonusGold : public Component {
public:
    void Describe(Fields& fields) override;

    /// It stays on its cell.
    void Stop();

private:
    void OnCreated() override;
    void EnterCell(Node& cell);
    void LeaveCell(Node& cell);

    Handle<ClipPlayer> _anim;
    Handle<OverlapSensor> _tip;
    Color _onCellColor;
    Color _offCellColor;
};

} // namespace vex
