#include "services/local/EventLog.h"

#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/core/RunValue.h"
#include "engine/storage/Profile.h"

#include <filesystem>
#include <fstream>

namespace vex::EventLog {
namespace {

bool dropEvents = false;
VEX_FLAG("events.drop", dropEvents);

bool Write(const std::string& path, const std::string& line) {
    std::error_code fault;
    if (std::filesystem::file_size(path, fault) >= kMaxBytes && !fault) {
        std::filesystem::rename(path, Profile::PathOf("events.old.jsonl"), fault);
        if (fault)
            return false;
    }
    std::ofstream file(path, std::ios::app);
    return static_cast<bool>(file << line << std::endl);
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
    const bool failedBefore = std::exchange(failing, !path.empty() && !Write(path, entry.Dump()));
    if (failing && !failedBefore)
        Log::Warning("Cannot write {}: events are being dropped", path);
}

} // namespace vex::EventLog
