#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

class PopupBarrack;
class ScrollView;

/// The finger on a barrack card. A tap selects it and a slide scrolls the list; a long press
/// starts a deploy, after which the card can be carried to a slot.
class SimpleDragHandler : public Component,
                          public PressHandler,
                          public HoverHandler,
                          public DraggingHandler {
public:
    void Describe(Fields& fields) override;

    /// `index` is the card's place in the barrack.
    void Init(Node& parentTransformMove, ScrollView& scroll, PopupBarrack& popup, int index);
    /// Whether the long press has succeeded, so that a drag moves the card and not the list.
    bool IsDraging() const { return _draggingSlot; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent&) override { StopAllRoutines(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    /// The long press.
    Routine StartTimer();
    void PickUp();
    void PutBack();

    /// Whether a long press may pick the card up.
    bool _draggable = true;
    Handle<Node> _parentTransformMove;
    Handle<ScrollView> _scrollRect;
    Handle<PopupBarrack> _popupBarrack;
    int _index = 0;

    bool _draggingSlot = false;
    /// The card's place in its cell, while it is out of it.
    Handle<Node> _home;
};

} // namespace vex
