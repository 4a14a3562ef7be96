/*
 * Turns each event into a JSON object, raises it to listeners, then appends it as one line to the
 * profile's log. The `events.drop` flag stops both steps.
 */
#include "services/local/EventLog.h"

#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/core/RunValue.h"
#include "engine/storage/Profile.h"

#include <filesystem>

namespace vex::EventLog {
namespace {

bool dropEvents = false;
VEX_FLAG("events.drop", dropEvents);

/// Why the line could not be written; empty when it was.
std::string Write(const std::string& path, const std::string& line) {
    std::error_code fault;
    // `file_size` returns the largest value on error, so without `!fault` a file that does not
    // exist yet would be renamed, and the first line lost.
    if (std::filesystem::file_size(path, fault) >= kMaxBytes && !fault) {
        std::filesystem::rename(path, Profile::PathOf("events.old.jsonl"), fault);
        if (fault)
            return fmt::format("cannot use {}: {}", path, fault.message());
    }
    try {
        RegularFile::Append(path, line + "\n");
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "";
}

} // namespace

void Append(const char* service, const std::string& name, const EventParameters& parameters) {
    if (dropEvents)
        return;
    const Json entry =
        Json::Object({{"service", service}, {"name", name}, {"params", Json::Object(parameters)}});
    onAppended.Raise(entry);

    const std::string path = Profile::PathOf("events.jsonl");
    static bool& failing = RunValue(false);
    const std::string fault = path.empty() ? "" : Write(path, entry.Dump());
    // Warns only on the first failure in a row; a successful write, or an empty path, arms the
    // warning again.
    if (!fault.empty() && !failing)
        Log::Warning("{}, so events are being dropped", fault);
    failing = !fault.empty();
}

} // namespace vex::EventLog
