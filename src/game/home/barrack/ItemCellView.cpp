/*
 * Passes a troop, its mark and its selection on to the cell's parts. As nothing is kept here,
 * whoever reuses the cell must set all three again.
 */
#include "game/home/barrack/ItemCellView.h"

#include "game/common/ItemUnitInfo.h"
#include "game/home/barrack/BarrackRules.h"
#include "game/home/barrack/SimpleDragHandler.h"

namespace vex {

VEX_COMPONENT(ItemCellView);

void ItemCellView::Describe(Fields& fields) {
    fields("item", _item);
    fields("dragHandler", _dragHandler);
}

void ItemCellView::SetData(const UnitGroupInfo* data, int index, Node& parentTransformMove,
                           ScrollView& scroll, PopupBarrack& popup) {
    _item->Init(data);
    _dragHandler->Init(parentTransformMove, scroll, popup, index);
}

// No mark has to be cleared explicitly, or a reused cell would keep that of the troop it showed
// before.
void ItemCellView::ShowMark(CardMark mark) {
    if (mark == CardMark::Camp)
        _item->ShowNotice();
    else if (mark == CardMark::Barrack)
        _item->ShowNoticeBarrack();
    else
        _item->DisableNotice();
}

void ItemCellView::SetSelected(bool selected) {
    if (selected) {
        _item->OnSelect();
        // Changes the cell's order among its siblings; deselecting does not change it back.
        Self().MoveToFront();
    } else {
        _item->OnDeselect();
    }
}

} // namespace vex
