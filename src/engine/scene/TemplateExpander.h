#pragma once

#include "engine/core/Json.h"

namespace vex {

/// The asset path of the template of that name.
std::string TemplatePath(std::string_view name);

/// A node's members that start with a capital are its components.
inline bool IsComponentKey(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

/// These resolve "template", "args", "style", "with", "repeat", "each" and theme values, leaving
/// a plain tree of nodes. They throw `DataError`.
Json ExpandNode(const Json& node);
Json ExpandTemplateFile(const std::string& path);

} // namespace vex
