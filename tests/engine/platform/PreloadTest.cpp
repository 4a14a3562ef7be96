#include "engine/platform/Preload.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace vex {
namespace {

bool IsLoaded(const char* library) {
    return dlopen(library, RTLD_NOW | RTLD_NOLOAD) != nullptr;
}

TEST(Preload, LeavesTheLibraryLoadedForTheNextOpeningAndAMissingOneOut) {
    // A library that the tests do not link, but that every system beside the C library has.
    constexpr const char* present = "libutil.so.1";
    constexpr const char* missing = "libvexmarch-missing.so.0";
    ASSERT_FALSE(IsLoaded(present));
    {
        const Preload loading(present);
        const Preload nothing(missing);
    }
    EXPECT_TRUE(IsLoaded(present));
    EXPECT_FALSE(IsLoaded(missing));
}

} // namespace
} // namespace vex
