#pragma once

#include "engine/scene/Component.h"

namespace vex {

class FastRecruitResult;
class MixUnitPack;

/// The quick recruit of the home screen: the bronze pack and, once enough of those have been
/// opened, the rare pack in its place.
class FastRecruitUnit : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { Init(); }
    void Init();
    void ShowReward(MixUnitPack* pack);

    Handle<FastRecruitResult> _fastRecruitResult;
    /// Bronze, then rare.
    std::array<Handle<MixUnitPack>, 2> _mixUnitsPacks;
    /// 0 stands for as many as the bronze price list has rows.
    int _numOfBronzeChestBeforeSwitchToRare = 0;
};

} // namespace vex
