#pragma once

#include "game/common/Popup.h"
#include "game/state/Shared.h"

namespace vex {

class Label;
class Rig;

/// Unlocks and presents `heroConfig`, and then every other hero who is due. The player's first
/// hero joins the army at once.
class PopupUnlockNewHero : public Popup, public PopupUnlockNewHeroShared {
public:
    void Describe(Fields& fields) override;
    void CloseOnClick() override;

private:
    void OnEnabled() override;
    Routine ShowOff(HeroClass hero);

    Handle<Label> _textUnitName;
    Handle<Rig> _skeleton;
};

} // namespace vex
