/*
 * Runs the life of a component: made by its registered name, created once, switched between
 * running and not, then finished. The node drives these steps, and flags record the stage reached,
 * so that a repeated call does nothing. Routines and subscriptions are listed here so that they
 * can end with the component.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

#include <map>

namespace vex {
namespace {

// A local static is built at its first use, so registrations made while other source files
// initialize find it ready.
auto& Makers() {
    static std::map<std::string, Component* (*)(), std::less<>> makers;
    return makers;
}

Routine WaitThen(float seconds, Callback action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

Component::~Component() = default;

const std::string& Component::ClassName() const {
    return TypeName(typeid(*this));
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActive())
        return {};
    // Ended routines are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    return Routines::Start(std::move(routine),
                           [this](RoutineHandle handle) { _routines.push_back(handle); });
}

RoutineHandle Component::After(float seconds, Callback action) {
    return StartRoutine(WaitThen(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    for (RoutineHandle& routine : _routines)
        routine.Stop();
    _routines.clear();
}

Callback Component::WhileAlive(Callback action) {
    return [self = Handle(this), action = std::move(action)] {
        if (self)
            action();
    };
}

Fields::Call Component::FindHandler(std::string_view name) {
    Fields fields(name);
    Describe(fields);
    return fields.FoundHandler();
}

bool Component::Register(const char* type, Component* (*make)()) {
    return Makers().emplace(type, make).second;
}

std::unique_ptr<Component> Component::Make(std::string_view type) {
    const auto maker = Makers().find(type);
    if (maker == Makers().end())
        throw DataError(fmt::format("unknown component \"{}\"", type));
    return std::unique_ptr<Component>(maker->second());
}

void Component::Hold(Subscription subscription) {
    // After `Finish` nothing would clear the list again before the destructor, so a late
    // subscription is not kept.
    if (!_finished)
        _subscriptions.push_back(std::move(subscription));
}

void Component::Create() {
    // The flag is set before the hook runs, so a hook that leads back here is not run twice.
    if (!std::exchange(_created, true))
        RunHook(&Component::OnCreated);
}

void Component::RefreshRunning() {
    if (!_created || _running == IsRunning())
        return;
    // Flipped before the hook, so that a nested call from inside it compares with the new state.
    _running = !_running;
    if (_running)
        World::Schedule(*this);
    RunHook(_running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Finish() {
    if (std::exchange(_finished, true))
        return;
    // A component that was still running on a node now inactive gets `OnDisabled` before
    // `OnDestroyed`.
    RefreshRunning();
    if (_created)
        RunHook(&Component::OnDestroyed);
    _subscriptions.clear();
}

void Component::RunHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& fault) {
        Log::Error("{} on {}: {}", ClassName(), _node->Path(), fault.what());
    }
}

} // namespace vex
