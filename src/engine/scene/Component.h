#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

/// Lets templates name the component. Write it once, in the component's source file.
#define VEX_COMPONENT(Type)                                                                        \
    [[maybe_unused]] static const bool kRegistered##Type =                                         \
        ::vex::Component::Register(#Type, []() -> ::vex::Component* { return new Type; })

namespace vex {

class Visual;

/// A piece of behaviour on a node. It lives as long as the node does.
class Component : public Object {
public:
    ~Component() override;

    /// Declares the fields that templates set and the handlers that they call.
    virtual void Describe(Fields&) {}
    /// Throws `DataError` when the fields, all read by now, do not make sense together.
    virtual void Validate() {}

    Node& Self() const { return *_node; }
    /// The class's name, as templates spell it.
    const std::string& ClassName() const;
    /// Shows or hides the component's node.
    void SetActive(bool active) const { _node->SetActive(active); }
    Vec2 Position() const { return _node->Position(); }
    /// Itself, where it has a say in how its node looks: for the draw list, which asks every
    /// component of every node in each frame, a cast would cost more than the question.
    virtual Visual* AsVisual() { return nullptr; }

    /// A disabled component is still created and keeps its routines, but runs no other hook.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }
    /// Enabled, on an active node.
    bool IsRunning() const { return _enabled && _node->IsActive(); }

    /// Runs `routine` to its first wait now. It ends when the node is hidden or destroyed; on a
    /// hidden node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// A routine that waits `seconds` of game time and then calls `action`.
    RoutineHandle After(float seconds, Callback action);
    /// Stops this component's routines only.
    void StopAllRoutines();

    /// Subscribes until the component is destroyed, hidden or not.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        Hold(event.Subscribe(std::move(handler)));
    }
    /// The same for one of the component's own operations.
    template <class... Args, class Class, class... Parameters>
    void Listen(Event<Args...>& event, void (Class::*method)(Parameters...)) {
        Listen(event, [self = static_cast<Class*>(this), method](Args... args) {
            (self->*method)(args...);
        });
    }
    /// `action`, made to do nothing once this component is gone: for a continuation handed out.
    Callback WhileAlive(Callback action);

    /// The handler of that name, or an empty call.
    Fields::Call FindHandler(std::string_view name);

    static bool Register(const char* type, Component* (*make)());
    /// Throws `DataError` for a type that is not registered.
    static std::unique_ptr<Component> Make(std::string_view type);

protected:
    /// Once, inside the call that first makes the node active. Fields are set by then.
    virtual void OnCreated() {}
    /// Whenever it becomes running, after the creation hooks of all that became active with it.
    virtual void OnEnabled() {}
    /// Once, later in the frame of its first enabling or before its first update.
    virtual void OnStarted() {}
    virtual void OnDisabled() {}
    /// Once, if it was created. Its handles still hold, as do those of all that goes with it.
    virtual void OnDestroyed() {}
    /// The game went to the background or came back.
    virtual void OnApplicationPause(bool /*paused*/) {}

private:
    friend class Node;
    friend class World;
    friend class TemplateBuilder;

    enum Phase { Update, Animate, LateUpdate, PhaseCount };

    // The hooks of each frame. One that is not overridden takes itself off the frame's list.
    virtual void OnUpdate() { _wanted[Update] = false; }
    /// After routines and tweens: where clips, rigs and particles advance.
    virtual void OnAnimate() { _wanted[Animate] = false; }
    virtual void OnLateUpdate() { _wanted[LateUpdate] = false; }

    void Hold(Subscription subscription);
    void Create();
    void RefreshRunning();
    void Finish();
    void RunHook(void (Component::*hook)());

    Node* _node = nullptr;
    std::vector<Subscription> _subscriptions;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _finished = false;
    bool _wanted[PhaseCount] = {true, true, true};
    bool _listed[PhaseCount] = {};
};

/// A field that names a node means that node's `T`.
template <class T>
void Read(const Source& source, Handle<T>& component) {
    component = &ResolveNode(source).Require<T>();
}

} // namespace vex
