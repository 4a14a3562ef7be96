#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

class Image;
class SlotInfoPanel;
class UnitGroup;
struct UnitGroupInfo;

/// One slot of the camp. A press picks its troop up; each slot that the finger enters then holds
/// the troop, on the finger, and the lift moves it to the last of them. In deploy mode a press
/// deploys. The component is disabled while the slot is locked.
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
    void Empty() { LoadUnit(nullptr); }
    /// Takes over a view, or none, and forgets its own.
    void SetUnit(UnitGroup* newUnit);
    /// Fetches its own view back from the slot that it was dragged to.
    void KeepUnit() { SetUnit(_unit); }
    /// Shows its troop one level up, with the flash of a merge, and returns the troop shown.
    const UnitGroupInfo* Upgrade();
    /// The bounce of a troop that has just been put down here.
    void Land();
    /// Puts the barrack troop that waits here.
    void Deploy();

    void SetOpen(bool open);
    void SetTileLit(bool lit);
    /// The tile's alpha, which `ShowTile` restores.
    void SetTransparent(float alpha);
    void ShowTile();
    void HideTile();
    /// The glow of a troop that has a partner.
    void ShowIdenticalEffect() { _effectIdenticalUnit->SetActive(true); }
    void HideIdenticalEffect() { _effectIdenticalUnit->SetActive(false); }
    /// The tile at rest, without the info panel.
    void SetInitialState();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnLateUpdate() override;

    void DisableRayCast() { isPointerTarget = false; }
    void EnableRayCast() { isPointerTarget = true; }
    void Bounce(float stretch, float seconds);
    /// The part of the cell that its troop may cover, in world units.
    Rect Room() const;
    void CelebrateMerge();
    /// Takes the dragged troop over from the slot before.
    void Hold(UnitGroup& dragged);
    void ShowMergeEffect(UnitGroup* unitOnDrag, SlotUnit* slotOnDrag);
    void HideMergeEffect();

    int _index = 0;
    Handle<Image> _img;
    Sprite _imgInactive;
    Sprite _imgActive;
    float _transparent = 1;
    Handle<Node> _lock;
    /// The parent of a troop at rest.
    Handle<Node> _stand;
    /// Follows the finger, with the dragged troop while this slot holds it.
    Handle<Node> _hover;
    /// Shows that a lift would put the troop here, even with the finger off the board.
    Handle<Node> _effectLanding;
    Handle<Image> _badge;
    Handle<SlotInfoPanel> _infoPanel;
    Handle<Node> _effectIdenticalUnit;
    /// Marks the partner of the dragged troop, with a line that ends at `_fxLaserIK`.
    Handle<Node> _effectCanMerge;
    Handle<Node> _fxLaserIK;
    Template _fxMerge;
    Template _fxLand;

    Handle<UnitGroup> _unit;
    /// While the slot is hovered: whether a partner has been marked.
    bool _isFoundMerge = false;
};

} // namespace vex
