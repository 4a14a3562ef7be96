#pragma once

#include "engine/scene/Template.h"
#include "game/common/Popup.h"

namespace vex {

class Button;
class Image;
class RecruitResult;
class UnitPack;

/// The recruit camp: three packs side by side, and the panel that reveals what they held.
class PopupRecruitCamp : public Popup {
public:
    void Describe(Fields& fields) override;
    /// Also points to the barrack when a pair waits there.
    void CloseOnClick() override;
    /// Handlers by which a clip can hold the close button.
    void EnableButtons();
    void DisableButtons();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void Init();
    void ShowLevelBar();
    void ShowReward(UnitPack* pack);

    Handle<RecruitResult> _recruitResult;
    /// Bronze, silver and gold.
    std::array<Handle<UnitPack>, 3> _unitsPacks;
    Handle<Button> _btnClose;
    Handle<Image> _fillBar;
    /// Stands on the bar wherever the chests get grander, with a `Group` and a "label".
    Template _levelMark;
    Handle<Node> _levelMarks;
};

} // namespace vex
