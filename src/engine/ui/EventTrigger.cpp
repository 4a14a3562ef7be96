/*
 * Routes pointer, key and selection events to the entries of the matching type. `Takes` decides
 * which gestures the component answers to, and the handlers then go through `Raise`, which runs an
 * entry's action before its listeners. Listeners added in code share the entries that data
 * describes.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/ui/Input.h"

#include <algorithm>

namespace vex {
namespace {

/// The event that begins the gesture to which `type` belongs.
PointerEventType GestureOf(PointerEventType type) {
    using enum PointerEventType;
    switch (type) {
    case PointerUp:
    case PointerClick:
        return PointerDown;
    case PointerExit:
        return PointerEnter;
    case InitializePotentialDrag:
    case Drag:
    case EndDrag:
        return BeginDrag;
    case UpdateSelected:
    case Deselect:
    case Move:
    case Submit:
    case Cancel:
        return Select;
    default:
        return type;
    }
}

} // namespace

// Makes the component available under its name.
VEX_COMPONENT(EventTrigger);

void EventTrigger::Entry::Describe(Fields& fields) {
    fields("type", type);
    fields("action", action);
}

void EventTrigger::Describe(Fields& fields) {
    fields("entries", entries);
}

// Expects the event that begins a gesture. An entry for `PointerClick` alone makes this true for
// `PointerDown`, so the trigger gets the press and can hear the click that ends it.
bool EventTrigger::Takes(Type type) const {
    return std::ranges::any_of(entries, [&](const Entry& e) { return GestureOf(e.type) == type; });
}

std::string EventTrigger::HandlerName() const {
    return entries.empty() ? "" : entries.front().action.Name();
}

int EventTrigger::AddListener(Type type, Listener call) {
    if (!call)
        throw std::invalid_argument("call");
    if (!FindEntry(type))
        entries.push_back({.type = type});
    // Looked up again because the entry may just have been added. Numbers start at 1 and are
    // shared by the types, so none is given twice by one trigger.
    FindEntry(type)->listeners.emplace_back(++_lastNumber, std::move(call));
    return _lastNumber;
}

void EventTrigger::RemoveListener(Type type, int number) {
    if (Entry* entry = FindEntry(type))
        std::erase_if(entry->listeners, [&](const auto& each) { return each.first == number; });
}

// The entry itself stays, with its action, so `Takes` answers as before.
void EventTrigger::RemoveAllListeners(Type type) {
    if (Entry* entry = FindEntry(type))
        entry->listeners.clear();
}

void EventTrigger::OnKey(std::string_view name) {
    if (name == "return")
        Raise(Type::Submit, {});
    else if (name == "escape")
        Raise(Type::Cancel, {});
    else if (name == "left" || name == "right" || name == "up" || name == "down")
        Raise(Type::Move, {});
}

void EventTrigger::OnUpdate() {
    if (Input::Selected() == &Self())
        Raise(Type::UpdateSelected, {});
}

EventTrigger::Entry* EventTrigger::FindEntry(Type type) {
    const auto found = std::ranges::find(entries, type, &Entry::type);
    return found == entries.end() ? nullptr : &*found;
}

// Entries that share a type run in their order. A listener removed during the call is still called
// this time, and one added waits for the next.
void EventTrigger::Raise(Type type, const PointerEvent& event) {
    // A copy, since a listener may add or remove others.
    for (const Entry& entry : std::vector(entries)) {
        if (entry.type != type)
            continue;
        entry.action();
        for (const auto& [number, listener] : entry.listeners)
            listener(event);
    }
}

} // namespace vex
