#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace vex {

/// The base of a manager of which one copy lives at a time and outlives scene loads:
/// `class Toast : public Singleton<Toast>`. A second copy destroys its own node.
template <class T>
class Singleton : public Component {
public:
    /// The live copy. When no scene has placed one it is made now: from the template that
    /// `T::kTemplate` names, or else with no field set.
    static T& Instance() {
        if (!_instance)
            _instance = World::Find<T>();
        if (!_instance)
            Make();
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
    static void Make() {
        if constexpr (requires { T::kTemplate; })
            Template::Load(T::kTemplate).Instantiate();
        else
            World::Scene().AddChild(TypeName(typeid(T))).Add(std::make_unique<T>());
    }

    static inline Handle<Component> _instance;
};

} // namespace vex
