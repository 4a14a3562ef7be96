/*
 * Holds the whole save in memory and passes changes on to a `SaveWriter`. Reads answer from
 * `values` alone, while setting or deleting also notes the key in `changed`, which a flush turns
 * into a batch. The outcomes of writes come back through `Poll`, so `onFlushed` is raised on the
 * thread that calls it. Nothing here is locked, so these functions belong to a single thread;
 * without an open save they work in memory only.
 */
#include "engine/storage/Store.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveWriter.h"

#include <algorithm>
#include <filesystem>
#include <limits>

namespace vex::Store {
namespace {

namespace fs = std::filesystem;

std::optional<SaveWriter> writer;
SaveFile::Values values;
// The keys touched since the last flush; one that `values` lacks has been deleted.
SaveFile::Keys changed;
std::function<void()> flushWatcher;
std::string setAsidePath;

void Load(const std::string& path) {
    SaveFile file(path);
    // Read before the writer's thread takes the file over. If this throws, the file is closed
    // before `SetAside` renames it.
    values = file.ReadAll();
    writer.emplace(std::move(file));
}

void Tell(const SaveWriter::Outcome& outcome) {
    if (!outcome.reason.empty())
        Log::Error("the game could not be saved: {}", outcome.error);
    onFlushed.Raise(outcome.reason);
}

/// Renames the file and its journal to the first free name, which it returns.
std::string SetAside(const std::string& path) {
    std::string aside;
    // If "save.sqlite.damaged-1" is taken, the next round tries "save.sqlite.damaged-2".
    for (int number = 1; aside.empty() || fs::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    // The journal keeps its suffix, by which SQLite finds it. The save itself goes last, so a stop
    // halfway leaves no old journal beside a fresh file.
    for (const char* suffix : {"-wal", "-shm", ""})
        if (fs::exists(path + suffix))
            fs::rename(path + suffix, aside + suffix);
    return aside;
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    // A value of another type also gives null, so `GetFloat` on a stored integer returns the
    // fallback.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

void Open(const std::string& path) {
    Close();
    try {
        Load(path);
    } catch (const SaveFile::Damaged& fault) {
        setAsidePath = SetAside(path);
        Log::Error("the save is damaged ({}); it is now {} and the game starts fresh", fault.what(),
                   setAsidePath);
        Load(path);
    } catch (const std::runtime_error& fault) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", path, fault.what()));
    }
}

const std::string& SetAsidePath() {
    return setAsidePath;
}

void Close() {
    // Changes not yet flushed are dropped, but writes already handed over finish and are reported.
    WaitForWrites();
    writer.reset();
    setAsidePath.clear();
    values.clear();
    changed.clear();
    flushWatcher = nullptr;
}

void Flush() {
    Poll();
    // A failed write is retried with the next flush, whose newer values win.
    if (changed.empty() && !(writer && writer->HoldsFailedChanges()))
        return;
    // Runs before the batch is built, so that whatever the watcher sets goes out with this same
    // flush.
    if (flushWatcher)
        flushWatcher();
    if (!writer) {
        changed.clear();
        return;
    }
    SaveWriter::Batch batch;
    // A deleted key finds no value and goes into `keys` alone, which makes the writer erase it.
    // Both may be empty when only a failed write is being retried.
    for (const std::string& key : changed)
        if (const auto found = values.find(key); found != values.end())
            batch.values.insert(*found);
    batch.keys = std::exchange(changed, {});
    writer->HandOver(std::move(batch));
}

void Poll() {
    if (writer)
        for (const SaveWriter::Outcome& outcome : writer->TakeOutcomes())
            Tell(outcome);
}

void WaitForWrites() {
    if (writer)
        writer->WaitUntilIdle();
    Poll();
}

void WatchFlushes(std::function<void()> watcher) {
    flushWatcher = std::move(watcher);
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& entry : values)
        keys.push_back(entry.first);
    return keys;
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

std::optional<Value> Get(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

void Set(std::string_view key, Value value) {
    // An equal value costs no write; the type counts too, so the integer 1 replaces the double
    // 1.0.
    if (const auto found = values.find(key); found != values.end() && found->second == value)
        return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0)
        changed.emplace(key);
}

void DeleteAll() {
    // Added to the keys already noted, so that earlier deletions still reach the file.
    for (const auto& entry : values)
        changed.insert(entry.first);
    values.clear();
}

int GetInt(std::string_view key, int fallback) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t* value = Find<std::int64_t>(key);
    // A stored 3000000000 comes back as 2147483647 instead of wrapping round.
    return value ? static_cast<int>(std::clamp<std::int64_t>(*value, Limits::min(), Limits::max()))
                 : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const double* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

} // namespace vex::Store
