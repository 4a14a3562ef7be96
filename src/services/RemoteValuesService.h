#pragma once

#include "engine/core/Event.h"

#include <map>
#include <string>

namespace vex {

/// Tuning values that a server can change. Every value is a text; the reader gives it its type.
class RemoteValuesService {
public:
    using Values = std::map<std::string, std::string>;

    static RemoteValuesService& Get();
    virtual ~RemoteValuesService() = default;

    virtual void SetDefaults(Values defaults) = 0;
    /// Asks the server. Continues on a later frame, whether it answered or not.
    virtual void Fetch(Callback done) = 0;
    /// Makes the latest good answer the one that is read. Continues on a later frame.
    virtual void Activate(Callback done) = 0;
    /// The server's value, else the default, else an empty text.
    virtual std::string GetText(const std::string& key) const = 0;
};

} // namespace vex
