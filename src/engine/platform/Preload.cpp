#include "engine/platform/Preload.h"

#include <dlfcn.h>

namespace vex {

// The loader takes a lock of its own for each opening, so that one opened at the same time on
// another thread waits for this one and then finds the library there.
Preload::Preload(const char* library) : _loading([library] { dlopen(library, RTLD_NOW); }) {}

Preload::~Preload() = default;

} // namespace vex
