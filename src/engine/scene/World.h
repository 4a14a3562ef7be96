#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// The one tree of nodes: the current scene and the nodes that outlive scenes.
class World {
public:
    static Node& Root();
    /// The top node of the current scene, which is named after it.
    static Node& Scene();
    static const std::string& SceneName() { return Scene().name; }
    /// Replaces the scene with `scenes/<name>.json` when the frame ends.
    static void LoadScene(std::string name);
    /// Starts making that scene, hidden, a little each frame, so that a later `LoadScene` of it
    /// need only finish and show it. No hook of it runs before then, and asking for another scene
    /// throws it away. A file that cannot be read is left for the load to report.
    static void PrepareScene(std::string_view name);
    /// The top of the scene being made ahead, or null.
    static const Node* PreparedScene();
    /// True while a scene is being torn down, so that disable hooks can tell it from a hiding.
    static bool IsUnloading();
    /// Raised after the old scene is gone and before the new one is built.
    static inline Event<> onSceneUnloaded;
    /// Raised when the new scene has been created and enabled, before it starts.
    static inline Event<> onSceneLoaded;

    /// The first `T` on an active node, or null.
    template <class T>
    static T* Find() {
        for (T* found : Root().GetAllInChildren<T>())
            if (found->Self().IsActive())
                return found;
        return nullptr;
    }
    /// The first active node with this tag, or null.
    static Node* FindTagged(std::string_view tag);

    // The steps of a frame; `Engine::Step` gives their order.
    static void StartPending();
    static void Update();
    static void Animate();
    static void LateUpdate();
    /// Carries out the destructions and the scene load that were asked for.
    static void EndFrame();

    static void ApplicationPause(bool paused);
    /// Destroys every node, running its last hooks, and leaves an empty scene.
    static void Clear();

private:
    friend class Node;
    friend class Component;

    static void Schedule(Component& component);
    static void Doom(Node& node);
    static void Bury(std::unique_ptr<Node> node);
    static void RunPhase(int phase, void (Component::*hook)());
};

} // namespace vex
