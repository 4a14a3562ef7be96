#pragma once

#include "engine/scene/Template.h"

namespace vex {

/// Makes nodes and components from an expanded template. The whole tree stands before any field
/// is read, so a field can name any node of it.
class TemplateBuilder {
public:
    /// Raised for the template in each field that is read, so that a check can build those too.
    static inline Event<const Template&> onTemplateField;

    explicit TemplateBuilder(std::string_view origin) : _origin(origin) {}

    /// The copy's top node, hidden.
    Node& Build(const Json& tree, Node& parent);

private:
    void Shape(Node& node, const Json& data, bool isTop);
    void Configure(Component& component, const Json& data);
    void Report(const Node& node, std::string_view member, const DataError& fault) const;

    std::string_view _origin;
    std::vector<std::pair<Component*, const Json*>> _components;
};

} // namespace vex
