#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/PointerTargets.h"

namespace vex {

/// The handlers of one kind on one node, as they were when a gesture began.
template <class Handler>
class Receivers {
public:
    Receivers() = default;

    /// Those on `node` that take a gesture which begins with `type`.
    static Receivers On(Node* node, PointerEventType type) {
        Receivers found;
        if (!node || !PointerTargets::IsInteractable(*node))
            return found;
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<Handler*>(component.get());
            if (handler && component->IsRunning() && handler->Takes(type))
                found._components.emplace_back(component.get());
        }
        return found;
    }

    /// Those on `node`, or else on its nearest ancestor that has any.
    static Receivers Climbing(Node* node, PointerEventType type) {
        for (; node; node = node->Parent())
            if (Receivers found = On(node, type); found.Owner())
                return found;
        return {};
    }

    /// Their node; null when there are none or it is gone.
    Node* Owner() const {
        return _components.empty() || !_components.front() ? nullptr : &_components.front()->Self();
    }

    template <class Method, class... Arguments>
    void Send(Method method, const Arguments&... arguments) const {
        for (const Handle<Component>& component : std::vector(_components))
            if (auto* handler = dynamic_cast<Handler*>(component.Get()))
                Log::Guarded([&] { (handler->*method)(arguments...); });
    }

private:
    std::vector<Handle<Component>> _components;
};

} // namespace vex
