#pragma once

#include "engine/scene/Template.h"

namespace vex {

/// Makes nodes and components from an expanded template. The whole tree stands before any field
/// is read, so a field can name any node of it. A copy can also be made a few pieces at a time,
/// over several frames, and it is then the same as one made at once.
class TemplateBuilder {
public:
    /// Raised for the template in each field that is read, so that a check can build those too.
    static inline Event<const Template&> onTemplateField;

    /// `origin` names the data in error messages. A quiet builder logs no wrong data, but
    /// remembers that there was some.
    explicit TemplateBuilder(std::string_view origin, bool quiet = false)
        : _origin(origin), _quiet(quiet) {}

    /// The copy's top node, hidden.
    Node& Build(const Json& tree, Node& parent);

    /// Makes the copy's top node, hidden, and leaves the rest to `Continue`. `tree` must last
    /// until the copy is whole.
    Node& Start(const Json& tree, Node& parent);
    /// Does at most `pieces` more of the work, each a node made or a component's fields read or
    /// checked; true once the copy is whole.
    bool Continue(std::size_t pieces);
    /// Whether a quiet builder met wrong data.
    bool Faulted() const { return _faulted; }

private:
    /// A node whose children are being made, and the next of them.
    struct Making {
        Node* node;
        const Json* children;
        std::size_t next = 0;
    };

    void ShapeOne(Node& node, const Json& data, bool isTop);
    void Configure(Component& component, const Json& data);
    void Validate(Component& component);
    void Report(const Node& node, std::string_view member, const DataError& fault);

    std::string_view _origin;
    bool _quiet;
    bool _faulted = false;
    std::vector<Making> _making;
    std::vector<std::pair<Component*, const Json*>> _components;
    std::size_t _configured = 0;
    std::size_t _validated = 0;
};

} // namespace vex
