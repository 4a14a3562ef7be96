#pragma once

#include <thread>

namespace vex {

/// Brings a shared library into the process on a thread of its own, so that whoever opens it next
/// finds it loaded instead of waiting for the dynamic loader. A library that is missing or cannot
/// load is left out without a word: the one who needs it says why. It is never closed. Its symbols
/// are bound first within itself and the libraries that it needs, so it must not rely on the
/// program's own definition of any of them.
class Preload {
public:
    explicit Preload(const char* library);
    /// Waits for the loading to end.
    ~Preload();
    Preload(const Preload&) = delete;
    Preload& operator=(const Preload&) = delete;

private:
    std::jthread _loading;
};

} // namespace vex
