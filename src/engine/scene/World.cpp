#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

namespace vex {
namespace {

struct State {
    std::unique_ptr<Node> root;
    Handle<Node> scene;
    std::optional<std::string> nextScene;
    bool unloading = false;
    std::vector<Handle<Component>> starting;
    std::array<std::vector<Handle<Component>>, 3> phases;
    std::vector<Handle<Node>> doomed;
    std::vector<std::unique_ptr<Node>> buried;
};

/// Never destroyed: nodes end through `Clear`, while everything that their hooks use still stands.
State& state = *new State;

void DestroyDoomed() {
    while (!state.doomed.empty())
        for (Node* node : std::exchange(state.doomed, {}))
            if (node)
                node->DestroyNow();
}

void UnloadScene() {
    state.unloading = true;
    if (state.scene)
        state.scene->DestroyNow();
    DestroyDoomed();
    state.unloading = false;
    World::onSceneUnloaded.Raise();
}

} // namespace

Node& World::Root() {
    if (!state.root)
        state.root.reset(new Node("", nullptr, true));
    return *state.root;
}

Node& World::Scene() {
    if (!state.scene) {
        state.scene = &Root().AddChild("");
        state.scene->SetSiblingIndex(0);
    }
    return *state.scene;
}

void World::LoadScene(std::string name) {
    state.nextScene = std::move(name);
}

void World::PrepareScene(std::string_view name) {
    try {
        Template::LoadScene(name);
    } catch (const DataError&) {
    }
}

bool World::IsUnloading() {
    return state.unloading;
}

Node* World::FindTagged(std::string_view tag) {
    for (Node* node : Root().Subtree())
        if (node->IsActive() && node->tag == tag)
            return node;
    return nullptr;
}

void World::Schedule(Component& component) {
    if (!component._started)
        state.starting.emplace_back(&component);
    for (int phase = 0; phase < Component::PhaseCount; ++phase)
        if (component._wanted[phase] && !std::exchange(component._listed[phase], true))
            state.phases[phase].emplace_back(&component);
}

void World::Doom(Node& node) {
    state.doomed.emplace_back(&node);
}

void World::Bury(std::unique_ptr<Node> node) {
    state.buried.push_back(std::move(node));
}

void World::StartPending() {
    while (!state.starting.empty())
        for (Component* component : std::exchange(state.starting, {}))
            if (component && component->_running && !std::exchange(component->_started, true))
                component->RunHook(&Component::OnStarted);
}

void World::RunPhase(int phase, void (Component::*hook)()) {
    StartPending();
    std::vector<Handle<Component>>& list = state.phases[phase];
    for (std::size_t i = 0, count = list.size(); i < count; ++i)
        if (Component* component = list[i]; component && component->_running && component->_started)
            component->RunHook(hook);
    std::erase_if(list, [phase](Component* component) {
        if (component)
            component->_listed[phase] = component->_running && component->_wanted[phase];
        return !component || !component->_listed[phase];
    });
}

void World::Update() {
    RunPhase(Component::Update, &Component::OnUpdate);
}

void World::Animate() {
    RunPhase(Component::Animate, &Component::OnAnimate);
}

void World::LateUpdate() {
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate);
}

void World::EndFrame() {
    DestroyDoomed();
    if (const std::optional<std::string> name = std::exchange(state.nextScene, {})) {
        Log::Guarded([&] {
            const Template scene = Template::LoadScene(*name);
            UnloadScene();
            if (state.scene)
                state.scene->DestroyNow();
            state.scene = &scene.Build(Root());
            state.scene->name = *name;
            state.scene->SetSiblingIndex(0);
            state.scene->SetActive(true);
            onSceneLoaded.Raise();
        });
        StartPending();
    }
    std::exchange(state.buried, {});
}

void World::ApplicationPause(bool paused) {
    std::vector<Handle<Component>> components;
    for (const Node* node : Root().Subtree())
        for (const auto& component : node->Components())
            components.emplace_back(component.get());
    for (Component* component : components)
        if (component && component->_running)
            Log::Guarded([&] { component->OnApplicationPause(paused); });
}

void World::Clear() {
    UnloadScene();
    state.unloading = true;
    while (Root().ChildCount() > 0)
        Root().Child(0).DestroyNow();
    Routines::Resume();
    state = {};
}

} // namespace vex
