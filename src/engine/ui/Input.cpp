/*
 * Queues what the window feeds in and delivers it in `Dispatch`, at one point of the frame.
 * Pointer events drive a single `Gesture`, while keys and text go to the selected node. The same
 * delivery updates the flags and key sets that polling code reads, so these hold until the next
 * `Dispatch`. Everything lives in one `state`.
 */
#include "engine/ui/Input.h"

#include "engine/ui/Gesture.h"

#include <set>

namespace vex::Input {
namespace {

using KeySet = std::set<std::string, std::less<>>;

struct State {
    std::vector<Callback> queue;
    bool enabled = true;
    // How many overrides are running; above zero, input counts as on.
    int overrides = 0;
    // Set when input was switched off, until the running press has been ended.
    bool interrupted = false;
    std::optional<Gesture> gesture;
    Vec2 pixel{};
    bool wentDown = false;
    bool wentUp = false;
    // Keys that went down in this frame, without repeats; `keysHeld` lasts until the release.
    KeySet keysDown;
    KeySet keysHeld;
    Handle<Node> selected;
};

State state;

Receivers<SelectionHandler> SelectionHandlers(Node* node) {
    return Receivers<SelectionHandler>::On(node, PointerEventType::Select);
}

// The gesture is moved out before its handlers run, so they already find the pointer up and not
// held.
void CancelGesture() {
    if (std::optional<Gesture> ended = std::exchange(state.gesture, {})) {
        state.wentUp = true;
        ended->Cancel();
    }
}

/// A handler may switch input off; the press then ends here, not inside that handler.
void EndInterruptedInput() {
    if (std::exchange(state.interrupted, false)) {
        CancelGesture();
        state.keysHeld.clear();
    }
}

} // namespace

void Press(Vec2 pixel) {
    state.queue.emplace_back([pixel] {
        // A press whose release never came is ended first; that frame then reports both an up and
        // a down.
        CancelGesture();
        state.pixel = pixel;
        state.wentDown = true;
        state.gesture.emplace().Begin(pixel);
    });
}

void Move(Vec2 pixel) {
    state.queue.emplace_back([pixel] {
        state.pixel = pixel;
        if (state.gesture)
            state.gesture->MoveTo(pixel);
    });
}

void Release(Vec2 pixel) {
    state.queue.emplace_back([pixel] {
        state.pixel = pixel;
        if (std::optional<Gesture> ended = std::exchange(state.gesture, {})) {
            state.wentUp = true;
            ended->Lift(pixel);
        }
    });
}

void Cancel() {
    state.queue.emplace_back(CancelGesture);
}

void Wheel(Vec2 pixel, Vec2 notches) {
    state.queue.emplace_back([pixel, notches] {
        // The hit test runs on delivery, so it sees the scene as it is then.
        const PointerEvent event{.pixel = pixel, .wheel = notches, .over = HitTest(pixel)};
        Receivers<ScrollHandler>::Climbing(event.over, PointerEventType::Scroll)
            .Send(&ScrollHandler::OnScroll, event);
    });
}

void Key(std::string name, bool down) {
    state.queue.emplace_back([name = std::move(name), down] {
        if (!down) {
            state.keysHeld.erase(name);
            return;
        }
        // A repeat finds the key already held and does not count as going down again, but it is
        // still sent on, which lets a held backspace go on deleting.
        if (state.keysHeld.insert(name).second)
            state.keysDown.insert(name);
        SelectionHandlers(state.selected).Send(&SelectionHandler::OnKey, name);
    });
}

void Text(std::string text) {
    state.queue.emplace_back([text = std::move(text)] {
        SelectionHandlers(state.selected).Send(&SelectionHandler::OnText, text);
    });
}

// During an override this only stores the setting: input stays on and the press continues.
void SetEnabled(bool enabled) {
    // Even a short spell ends the press, as its release may have been dropped.
    state.interrupted |= !enabled && state.overrides == 0;
    state.enabled = enabled;
}

bool IsEnabled() {
    return state.enabled || state.overrides > 0;
}

void BeginOverride() {
    ++state.overrides;
}

void EndOverride() {
    --state.overrides;
}

bool PointerWentDown() {
    return state.wentDown;
}

bool PointerIsHeld() {
    return state.gesture.has_value();
}

bool PointerWentUp() {
    return state.wentUp;
}

Vec2 PointerPixel() {
    return state.pixel;
}

Vec2 PointerWorldPosition() {
    return PointerEvent{.pixel = state.pixel}.WorldPosition();
}

bool KeyWentDown(std::string_view name) {
    return state.keysDown.contains(name);
}

bool KeyIsHeld(std::string_view name) {
    return state.keysHeld.contains(name);
}

Node* Selected() {
    return state.selected;
}

// The new node is stored before the old one is told, so `Selected` already gives the new one
// inside `OnDeselected`. Selecting the same node again sends nothing.
void Select(Node* node) {
    if (node == state.selected)
        return;
    SelectionHandlers(std::exchange(state.selected, node)).Send(&SelectionHandler::OnDeselected);
    SelectionHandlers(state.selected).Send(&SelectionHandler::OnSelected);
}

Node* HitTest(Vec2 pixel) {
    return PointerTargets().TopmostAt(pixel);
}

void Dispatch() {
    state.wentDown = state.wentUp = false;
    state.keysDown.clear();
    // Ends a press that was interrupted since the last frame, before new events can reach it.
    EndInterruptedInput();
    // The queue is taken out whole, so events added by a handler wait for the next frame. Input is
    // checked before each event: once a handler switches it off, the rest are dropped.
    for (const Callback& deliver : std::exchange(state.queue, {}))
        if (IsEnabled())
            deliver();
    EndInterruptedInput();
    // Even a still pointer needs this, as nodes may have moved beneath it.
    if (state.gesture)
        state.gesture->MoveTo(state.pixel);
}

// Forgets the queue, the gesture and the selection without sending up, exit or deselect events.
void Reset() {
    state = {};
}

} // namespace vex::Input
