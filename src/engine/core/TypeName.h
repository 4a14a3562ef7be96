#pragma once

#include <string>
#include <typeinfo>

namespace vex {

/// The type's name as it stands in the code, without namespaces.
const std::string& TypeName(const std::type_info& type);

} // namespace vex
