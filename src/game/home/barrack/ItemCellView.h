#pragma once

#include "engine/scene/Component.h"

namespace vex {

class ItemUnitInfo;
class PopupBarrack;
class ScrollView;
class SimpleDragHandler;
struct UnitGroupInfo;
enum class CardMark;

/// A cell of the barrack's list. It is reused while the list scrolls, so it remembers nothing.
class ItemCellView : public Component {
public:
    void Describe(Fields& fields) override;

    /// `index` is the troop's place in the barrack.
    void SetData(const UnitGroupInfo* data, int index, Node& parentTransformMove,
                 ScrollView& scroll, PopupBarrack& popup);
    void ShowMark(CardMark mark);
    void SetSelected(bool selected);

private:
    Handle<ItemUnitInfo> _item;
    Handle<SimpleDragHandler> _dragHandler;
};

} // namespace vex
