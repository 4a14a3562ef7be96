#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string>

/// Finds what a script points at: a handler, a node's name or path, a visible text, or "x,y".
/// Of several it takes the first that a finger can reach; "name#2" is the second.
namespace vex::Target {

/// The pixel at which a finger would hit it now.
std::optional<Vec2> Find(const std::string& target);
/// The same, but it fails, saying why.
Vec2 Require(const std::string& target);
/// Where a drag to it ends. A node that takes no press will do.
Vec2 Destination(const std::string& target);

} // namespace vex::Target
