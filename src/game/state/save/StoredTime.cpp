/*
 * Keeps a moment under a key as the decimal text of its file time, and reads back both that form
 * and a date.
 */
#include "game/state/save/StoredTime.h"

#include "engine/core/Text.h"
#include "engine/storage/Store.h"

namespace vex {

namespace {

/// The last moment of year 9999.
constexpr std::int64_t kLastFileTime = 2'650'467'743'999'999'999;

} // namespace

std::optional<DateTime> StoredTime::Load(std::string_view key) {
    const std::string text = Store::GetString(key);
    const std::optional<std::int64_t> fileTime = ParseInt64(text);
    // A number out of range, such as -1, goes to the date parser instead.
    if (fileTime && *fileTime >= 0 && *fileTime <= kLastFileTime)
        return DateTime::FromFileTime(*fileTime);
    return DateTime::Parse(text);
}

void StoredTime::Save(std::string_view key, DateTime time) {
    Store::SetString(key, std::to_string(time.ToFileTime()));
}

} // namespace vex
