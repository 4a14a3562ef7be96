#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vex {

inline constexpr char kJingletPackKey[] = "LEVEL_SHOW_BUTTON_JINGLET_PACK";
/// With a level's number: the key that names the template which is tried out as that level.
inline constexpr char kTestLevelPrefix[] = "LEVEL_TEST_";

/// One remote value, and where it goes in `MainModel`.
struct RemoteKey {
    const char* name;
    /// Throws `DataError`, having changed nothing, when the text is unreadable.
    std::function<void(const std::string& text)> apply;
    /// Without one, a key that the server lacks reads as an empty text.
    std::optional<std::string> serviceDefault = {};
    /// Whether the server gives only the record's `data` list.
    bool isBareList = false;
    /// Whether the next run starts with this text, before the service answers.
    bool isStored = false;
};

/// Every key, in the order in which they are applied.
std::vector<RemoteKey> RemoteKeys();

} // namespace vex
