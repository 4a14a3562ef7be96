#pragma once

#include "game/popups/mission/MissionRow.h"

namespace vex {

class Label;
class Slider;
struct MissionConfig;

/// A daily or weekly mission, whose claim gives experience for the pass.
class ItemMission : public MissionRow {
public:
    void Describe(Fields& fields) override;

    /// `data` must outlive the row.
    void Init(const MissionConfig& data, int count, bool beClaimed);

private:
    void ClaimOnClick() override;

    Handle<Label> _textDescription;
    Handle<Label> _textExp;
    Handle<Slider> _progress;
    /// Holds a hidden picture for each mission key, named after it.
    Handle<Node> _icons;
    Handle<Node> _burst;
    const MissionConfig* _data = nullptr;
};

} // namespace vex
