#pragma once

#include "engine/core/Assets.h"

namespace vex {

/// Reads `config/<name>.json`. A missing or malformed file throws a `DataError` that names it.
template <class T>
T LoadConfigFile(std::string_view name) {
    return Assets::Load<T>("config/" + std::string(name) + ".json");
}

} // namespace vex
