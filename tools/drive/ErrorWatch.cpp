/*
 * Filters the logged errors by the texts that a script expects and remembers which of those came.
 */
#include "drive/ErrorWatch.h"

#include "drive/Failure.h"
#include "engine/core/Log.h"

namespace vex {

std::vector<std::string> ErrorWatch::TakeUnexpected() {
    std::vector<std::string> errors = Log::TakeErrors();
    std::erase_if(errors, [this](const std::string& error) {
        bool expected = false;
        // Goes through the texts without stopping at a match, so an error that holds two of them
        // marks both as seen.
        for (auto& [text, seen] : _seen.Members())
            if (error.find(text) != std::string::npos)
                seen = expected = true;
        return expected;
    });
    return errors;
}

void ErrorWatch::RequireAllSeen() const {
    for (const auto& [text, seen] : _seen.Members())
        if (!seen.AsBool())
            Fail("no error with \"{}\" was logged", text);
}

} // namespace vex
