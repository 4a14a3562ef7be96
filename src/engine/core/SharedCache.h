#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace vex {

/// Values made once for each key, which any thread may ask for. A value is made outside the lock,
/// so two threads may make the same one at once: the first kept stays. A kept value never moves.
template <class Value>
class SharedCache {
public:
    /// The value kept for `key`, or the one that `make()` gives, kept from now on.
    template <class Make>
    const Value& Get(std::string_view key, Make make) {
        {
            const std::scoped_lock lock(_mutex);
            if (const auto found = _values.find(key); found != _values.end())
                return found->second;
        }
        Value made = make();
        const std::scoped_lock lock(_mutex);
        return _values.try_emplace(std::string(key), std::move(made)).first->second;
    }

private:
    std::mutex _mutex;
    std::map<std::string, Value, std::less<>> _values;
};

} // namespace vex
