#pragma once

#include "engine/core/Json.h"

namespace vex {

/// Follows the profile's `events.jsonl`.
class EventRecord {
public:
    /// The `params` of each event of that name since the last `Forget`, oldest first.
    std::vector<Json> Named(const std::string& name);
    /// The names of the analytics events since the last `Forget`, oldest first.
    std::vector<std::string> AnalyticsNames();
    void Forget();

    Json Save() const { return _forgotten; }
    void Restore(const Json& saved) { _read = _forgotten = saved.AsInt64(); }

private:
    void CatchUp();

    std::vector<Json> _events;
    // Places in the file, in bytes.
    std::int64_t _forgotten = 0;
    std::int64_t _read = 0;
};

} // namespace vex
