#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The saved keys. Reads and writes go to memory; `Flush` puts every change on disk, or none.
/// Until a file is opened the store lives in memory alone.
namespace vex::Store {

using Value = std::variant<std::int64_t, double, std::string>;

/// Loads the file, creating it when missing. One that is damaged is set aside, never overwritten.
void Open(const std::string& path);
/// The path under which the last `Open` set a damaged file aside; empty when it did not.
const std::string& SetAsidePath();
/// Lets go of the file without flushing, and forgets every key.
void Close();
/// On failure it logs, leaves the old save whole and keeps the changes for the next flush.
bool Flush();
/// Until `Close`, `watcher` is called just before each flush that has something to write.
void WatchFlushes(std::function<void()> watcher);
/// Raised after each flush to a file that had something to write: with why it failed, in plain
/// words for the player ("the disk is full"), or with an empty text when it succeeded.
inline Event<const std::string&> onFlushed;

std::vector<std::string> Keys();
bool HasKey(std::string_view key);
std::optional<Value> Get(std::string_view key);
void Set(std::string_view key, Value value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// These give `fallback` when the key is absent or holds another type.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

} // namespace vex::Store
