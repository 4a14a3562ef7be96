#pragma once

#include "engine/scene/Action.h"
#include "engine/ui/PointerHandler.h"

namespace vex {

/// Passes pointer events on to handlers named in data and to listeners added in code. It takes
/// only the kinds of gesture that it has an entry for.
class EventTrigger : public Component,
                     public PressHandler,
                     public HoverHandler,
                     public DraggingHandler,
                     public DropHandler,
                     public ScrollHandler,
                     public SelectionHandler {
public:
    using Listener = std::function<void(const PointerEvent&)>;

    struct Entry {
        PointerEventType type{};
        Action action;
        /// Each with the number that removes it.
        std::vector<std::pair<int, Listener>> listeners;

        void Describe(Fields& fields);
    };

    std::vector<Entry> entries;

    void Describe(Fields& fields) override;
    bool Takes(PointerEventType type) const override;
    std::string HandlerName() const override;

    /// Adds to the first entry of that type, which is made if need be. Returns the listener's
    /// number. Throws `std::invalid_argument` for an empty `call`.
    int AddListener(PointerEventType type, Listener call);
    void RemoveListener(PointerEventType type, int number);
    void RemoveAllListeners(PointerEventType type);

private:
    using Type = PointerEventType;

    void OnPointerDown(const PointerEvent& e) override { Raise(Type::PointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Raise(Type::PointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Raise(Type::PointerClick, e); }
    void OnPointerEnter(const PointerEvent& e) override { Raise(Type::PointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Raise(Type::PointerExit, e); }
    void OnPotentialDrag(const PointerEvent& e) override {
        Raise(Type::InitializePotentialDrag, e);
    }
    void OnBeginDrag(const PointerEvent& e) override { Raise(Type::BeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Raise(Type::Drag, e); }
    void OnEndDrag(const PointerEvent& e) override { Raise(Type::EndDrag, e); }
    void OnDrop(const PointerEvent& e) override { Raise(Type::Drop, e); }
    void OnScroll(const PointerEvent& e) override { Raise(Type::Scroll, e); }
    void OnSelected() override { Raise(Type::Select, {}); }
    void OnDeselected() override { Raise(Type::Deselect, {}); }
    void OnKey(std::string_view name) override;
    void OnUpdate() override;

    Entry* FindEntry(Type type);
    void Raise(Type type, const PointerEvent& event);

    int _lastNumber = 0;
};

} // namespace vex
