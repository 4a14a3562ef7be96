#include "engine/scene/World.h"

#include "engine/core/Log.h"
#include "engine/scene/TemplateBuilder.h"

#include <chrono>
#include <limits>

namespace vex {
namespace {

/// How much of a prepared scene each frame makes at most: pieces, each a node made or a
/// component's fields read or checked, and time, as some pieces read a file.
constexpr std::size_t kPiecesAFrame = 120;
constexpr std::chrono::microseconds kTimeAFrame{1500};
/// The pieces made between two looks at the clock.
constexpr std::size_t kPiecesATurn = 8;

/// The next scene, made hidden a few pieces a frame while the current one still shows. It stands
/// apart from the world, so that no field of it can name a node of the current scene; a scene
/// whose fields look outside itself is made again once the current one has gone.
struct Prepared {
    std::string name;
    Template scene;
    std::unique_ptr<Node> holder;
    std::unique_ptr<TemplateBuilder> builder;
    Handle<Node> top;
    bool whole = false;
};

struct State {
    std::unique_ptr<Node> root;
    Handle<Node> scene;
    std::optional<std::string> nextScene;
    std::optional<Prepared> prepared;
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

void DropPrepared() {
    if (const std::optional<Prepared> prepared = std::exchange(state.prepared, {}))
        if (prepared->top)
            prepared->top->DestroyNow();
}

/// A fault is left for the load, which makes the scene again.
void ContinuePrepared() {
    if (!state.prepared || state.prepared->whole)
        return;
    const auto start = std::chrono::steady_clock::now();
    try {
        bool& whole = state.prepared->whole;
        for (std::size_t made = 0; !whole && made < kPiecesAFrame &&
                                   std::chrono::steady_clock::now() - start < kTimeAFrame;
             made += kPiecesATurn)
            whole = state.prepared->builder->Continue(kPiecesATurn);
    } catch (const std::exception&) {
        DropPrepared();
    }
}

/// The scene of that name, hidden, as prepared if it was, or else made now.
Node& BuildScene(const std::string& name, const Template& scene) {
    if (state.prepared && state.prepared->name == name) {
        TemplateBuilder& builder = *state.prepared->builder;
        builder.Continue(std::numeric_limits<std::size_t>::max());
        if (Node* top = state.prepared->top; top && !builder.Faulted()) {
            top->SetParent(World::Root(), Keep::Local);
            state.prepared.reset();
            return *top;
        }
    }
    DropPrepared();
    return scene.Build(World::Root());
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
    if (state.prepared && state.prepared->name == name)
        return;
    DropPrepared();
    try {
        Prepared& prepared = state.prepared.emplace(std::string(name), Template::LoadScene(name));
        prepared.holder.reset(new Node("", nullptr, true));
        prepared.builder = std::make_unique<TemplateBuilder>(prepared.scene.Origin(), true);
        prepared.top = &prepared.builder->Start(prepared.scene.Data(), *prepared.holder);
    } catch (const DataError&) {
        state.prepared.reset();
    }
}

const Node* World::PreparedScene() {
    return state.prepared ? state.prepared->top.Get() : nullptr;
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
            state.scene = &BuildScene(*name, scene);
            state.scene->name = *name;
            state.scene->SetSiblingIndex(0);
            state.scene->SetActive(true);
            onSceneLoaded.Raise();
        });
        StartPending();
        // The old scene's nodes are freed in the next frame, apart from the new scene's first.
        return;
    }
    ContinuePrepared();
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
    DropPrepared();
    UnloadScene();
    state.unloading = true;
    while (Root().ChildCount() > 0)
        Root().Child(0).DestroyNow();
    Routines::Resume();
    state = {};
}

} // namespace vex
