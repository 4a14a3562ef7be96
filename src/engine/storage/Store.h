#pragma once

#include "engine/core/Event.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// The saved keys. Reads and writes go to memory; `Flush` puts every change on disk, or none.
/// Until a file is opened the store lives in memory alone. The disk is written on a thread of the
/// store's own, but everything here is for the game's thread, and so is `onFlushed`.
namespace vex::Store {

using Value = std::variant<std::int64_t, double, std::string>;

/// Loads the file, creating it when missing. One that is damaged is set aside, never overwritten.
void Open(const std::string& path);
/// The path under which the last `Open` set a damaged file aside; empty when it did not.
const std::string& SetAsidePath();
/// Lets go of the file without flushing, and forgets every key, once the writes handed over are
/// done.
void Close();
/// Hands the changes over to be written in one transaction, in order, and returns at once. On
/// failure the old save stays whole, the error is logged and the changes go with the next flush.
void Flush();
/// Raises `onFlushed` for the writes finished since; each frame's step calls it, as does `Flush`.
void Poll();
/// Waits until every write handed over is done, then polls.
void WaitForWrites();
/// Until `Close`, `watcher` is called just before each flush that has something to write.
void WatchFlushes(std::function<void()> watcher);
/// Raised on the game's thread once a write that a flush handed over is done: with why it failed,
/// in plain words for the player ("the disk is full"), or with an empty text when it succeeded.
/// Flushes that came while an earlier write was slow may be written, and told, as one.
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
