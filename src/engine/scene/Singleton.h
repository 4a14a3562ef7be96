#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/World.h"

namespace vex {

/// The base of a manager of which one copy lives at a time and outlives scene loads:
/// `class Toast : public Singleton<Toast>`. A second copy destroys its own node.
template <class T>
class Singleton : public Component {
public:
    /// The live copy. When no scene has placed one it is made now, with no field set.
    static T& Instance() {
        if (!_instance)
            _instance = World::Find<T>();
        if (!_instance)
            World::Scene().AddChild(TypeName(typeid(T))).Add(std::make_unique<T>());
        return static_cast<T&>(*_instance);
    }

protected:
    /// An override calls this first.
    void OnCreated() override {
        if (_instance && _instance.Get() != this) {
            Self().Destroy();
            return;
        }
        _instance = this;
        Self().KeepAcrossScenes();
    }

private:
    static inline Handle<Component> _instance;
};

} // namespace vex
