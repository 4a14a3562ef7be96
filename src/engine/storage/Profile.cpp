/*
 * Claims one folder for the running game and brings up what lives in it. Opening goes from the
 * lock to the folder's name, the settings and the store, and a failure on the way closes whatever
 * was already opened. The lock's descriptor and the folder's name are shared state, and finding or
 * reading a file depends on the name being set.
 */
#include "engine/storage/Profile.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/core/RegularFile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace vex::Profile {
namespace {

std::string openFolder;
int lock = -1;

/// The system drops the lock with the process, so a crash never leaves a profile held.
void Lock(const std::string& folder) {
    std::error_code fault;
    std::filesystem::create_directories(folder, fault);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        throw std::runtime_error(fmt::format("cannot use the profile {}: {}", folder,
                                             fault ? fault.message() : std::strerror(errno)));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(
            fmt::format("the profile {} is held by another running game", folder));
}

void LoadSettings() {
    try {
        if (const std::optional<std::string> text = ReadFile("settings.json"))
            Read(Source{Json::Parse(*text)}, Settings::Current());
    } catch (const DataError& fault) {
        // The message goes on to quote what was read, which may be a key.
        const std::string message = fault.what();
        // With neither marker both searches give `npos` and the whole message stays; "bad port;
        // last read 7" becomes "bad port".
        const std::size_t quote = std::min(message.find("; last read"), message.find(", found"));
        throw DataError(message.substr(0, quote)).Within(PathOf("settings.json"));
    }
}

} // namespace

std::string DefaultFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fmt::format("{}/vexmarch", data);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/vexmarch", home ? home : ".");
}

void Open(const std::string& folder) {
    // An flock also conflicts with another descriptor of the same process, so the same folder can
    // be opened again only once this one is let go.
    Close();
    try {
        Lock(folder);
        // Set before the settings and the store are opened, as `PathOf` and `ReadFile` give
        // nothing while it is empty.
        openFolder = std::filesystem::absolute(folder).string();
        LoadSettings();
        Store::Open(PathOf("save.sqlite"));
    } catch (...) {
        Close();
        throw;
    }
}

void Close() {
    // The store finishes its writes before the lock goes, so another game cannot take the folder
    // in the middle of one.
    Store::Close();
    Settings::Current() = {};
    openFolder.clear();
    if (lock >= 0)
        close(std::exchange(lock, -1));
}

bool IsOpen() {
    return !openFolder.empty();
}

std::string PathOf(std::string_view file) {
    return IsOpen() ? fmt::format("{}/{}", openFolder, file) : "";
}

std::optional<std::string> ReadFile(std::string_view file) {
    if (!IsOpen())
        return std::nullopt;
    try {
        return RegularFile::Read(PathOf(file));
    } catch (const std::runtime_error& fault) {
        Log::Warning("{}, so it is passed over", fault.what());
        return std::nullopt;
    }
}

} // namespace vex::Profile
