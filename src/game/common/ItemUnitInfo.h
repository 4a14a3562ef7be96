#pragma once

#include "engine/scene/Component.h"
#include "game/config/UnitGroupInfo.h"

namespace vex {

class Image;

/// A troop's card, the template `common/unit-card` (180 x 210): its rarity, portrait, weapon type
/// and level. The card's own image is its selection frame.
class ItemUnitInfo : public Component {
public:
    const UnitGroupInfo* data = nullptr;

    void Describe(Fields& fields) override;

    void Init(const UnitGroupInfo* troop);
    void InitWithoutDisplay(const UnitGroupInfo* troop) { data = troop; }
    /// Shows `data` in the player's skin line, without a mark.
    void Display();

    /// Marks that the same troop stands in the camp, or else lies in the barrack once more.
    void ShowNotice() { SetMarks(true, false); }
    void ShowNoticeBarrack() { SetMarks(false, true); }
    void DisableNotice() { SetMarks(false, false); }

    void OnSelect() { SetSelected(true); }
    void OnDeselect() { SetSelected(false); }
    /// The node that holds the card's pictures.
    Node* ItemContainer() const { return _itemContainer; }

private:
    void SetMarks(bool camp, bool barrack);
    void SetSelected(bool selected);

    Handle<Image> _bg;
    Handle<Image> _avatar;
    Handle<Image> _iconUnitType;
    Handle<Image> _iconUnitLevel;
    Handle<Node> _iconNotice;
    Handle<Node> _iconNoticeBarrack;
    Handle<Node> _itemContainer;
};

} // namespace vex
