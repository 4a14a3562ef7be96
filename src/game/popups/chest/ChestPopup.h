#pragma once

#include "game/common/Popup.h"

namespace vex {

class Button;
class Image;
class Label;
class Rig;

/// A chest that waits to be opened, shows what it held in the reward popup, and then makes way for
/// the next milestone chest. It cannot be closed between the tap on "open" and the grant.
class ChestPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    void CloseOnClick() override;

protected:
    /// Shows a shut chest of that grade.
    void Display(Rarity grade);
    /// Recruits the troop, and queues its announcement if its level is new.
    static Reward GrantTroop(UnitClass unitClass, int level);

private:
    /// Pays what the chest holds, and returns it.
    virtual RewardList Grant() = 0;

    void OnOpenChest();
    Routine Open();
    void ShowNextChest();

    Handle<Rig> _chestSkeleton;
    Handle<Button> _btnOpen;
    Handle<Button> _btnClose;
    Handle<Image> _bg;
    Handle<Label> _textGrade;
    /// Bursts as the lid flies open.
    Handle<Node> _effectOpen;
};

} // namespace vex
