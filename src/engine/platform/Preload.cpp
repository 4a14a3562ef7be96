#include "engine/platform/Preload.h"

#include <dlfcn.h>

namespace vex {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer refuses a library that would bind past its own allocator.
constexpr int kOwnFirst = 0;
#else
// Binding the library's symbols within itself and its own libraries first spares the loader a
// search through every library of the program for each of them.
constexpr int kOwnFirst = RTLD_DEEPBIND;
#endif

} // namespace

// The loader takes a lock of its own for each opening, so that one opened at the same time on
// another thread waits for this one and then finds the library there.
Preload::Preload(const char* library)
    : _loading([library] { dlopen(library, RTLD_NOW | kOwnFirst); }) {}

Preload::~Preload() = default;

} // namespace vex
