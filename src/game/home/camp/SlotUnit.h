#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

class Image;
class SlotInfoPanel;
class UnitGroup;
struct UnitGroupInfo;

/// One slot of the camp. A press picks its troop up; the troop then jumps into each slot that the
/// finger enters, and the lift hands the move to the board. In deploy mode a press deploys.
/// The component is disabled while the slot is locked.
class SlotUnit : public Component,
                 public PressHandler,
                 public HoverHandler,
                 public DraggingHandler {
public:
    /// The merge tutorial refuses drops here.
    bool isLock = false;

    void Describe(Fields& fields) override;

    int IndexNum() const { return _index; }
    /// The troop's view; null when the slot is empty.
    UnitGroup* Unit() const { return _unit; }

    /// Replaces the view with a new one of that troop, or with none.
    void LoadUnit(const UnitGroupInfo* data);
    /// Takes over a view, or none, and forgets its own.
    void SetUnit(UnitGroup* newUnit);
    /// Fetches its own view back from the slot that it was dragged to.
    void KeepUnit() { SetUnit(_unit); }
    /// Shows its troop one level up, with the flash of a merge, and returns that troop.
    const UnitGroupInfo* Upgrade();
    /// The bounce of a troop that has just been put down here.
    void Land();
    /// Puts the barrack troop that waits here.
    void Deploy();

    void SetOpen(bool open);
    void SetTileLit(bool lit);
    /// The glow of a troop that has a partner.
    void SetIdenticalEffect(bool shown);
    /// The tile at rest, without the info panel.
    void SetInitialState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreated() override;

    void Bounce(float stretch, float seconds);
    void CelebrateMerge();
    /// Shows the dragged troop over this slot.
    void Hold(UnitGroup& dragged);
    void ShowMergeEffect(UnitGroup* unitOnDrag, SlotUnit* slotOnDrag);
    void HideMergeEffect();

    int _index = 0;
    Handle<Image> _img;
    Sprite _imgInactive;
    Sprite _imgActive;
    Handle<Node> _lock;
    /// The parent of a troop at rest, and of one that is held over the slot.
    Handle<Node> _stand;
    Handle<Node> _hover;
    Handle<Image> _badge;
    Handle<SlotInfoPanel> _infoPanel;
    Handle<Node> _effectIdenticalUnit;
    /// Marks the partner of the dragged troop, with a line that ends at `_fxLaserIK`.
    Handle<Node> _effectCanMerge;
    Handle<Node> _fxLaserIK;
    Template _fxMerge;
    Template _fxLand;

    Handle<UnitGroup> _unit;
    /// Where its troop floats within a slot while it is dragged.
    Vec2 _liftedPosition{};
    /// While the slot is hovered: whether a partner has been marked.
    bool _isFoundMerge = false;
};

} // namespace vex
