#pragma once

#include "engine/core/Json.h"

namespace vex {

/// Tells the logged errors that a script expects from those that it does not.
class ErrorWatch {
public:
    /// From now on errors that hold this text are fine, and at least one must come.
    void Expect(const std::string& text) { _seen.Set(text, false); }
    /// What was logged since the last call and is not expected.
    std::vector<std::string> TakeUnexpected();
    /// Fails when an expected error never came.
    void RequireAllSeen() const;

    Json Save() const { return _seen; }
    void Restore(const Json& saved) { _seen = saved; }

private:
    /// Whether each expected text was seen.
    Json _seen = Json::Object();
};

} // namespace vex
