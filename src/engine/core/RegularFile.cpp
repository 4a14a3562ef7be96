#include "engine/core/RegularFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace vex::RegularFile {
namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
    throw std::runtime_error(fmt::format("cannot use {}: {}", path, std::strerror(error)));
}

[[noreturn]] void FailSpecial(const std::string& path) {
    throw std::runtime_error(fmt::format("{} is not a regular file", path));
}

/// The open file, or -1 when it is missing. Never waits, even on a pipe that has no other end.
int Open(const std::string& path, int flags) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        FailSpecial(path);
    const int file = open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (file < 0 && errno == ENOENT && (flags & O_CREAT) == 0)
        return -1;
    if (file < 0)
        Fail(path, errno);
    // It may have been replaced since the first look.
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        FailSpecial(path);
    }
    return file;
}

/// The count that `step`, a read or a write, gives once no signal interrupts it. On a failure it
/// closes the file and throws.
template <class Step>
std::size_t Transfer(int file, const std::string& path, Step step) {
    ssize_t count = 0;
    while ((count = step()) < 0 && errno == EINTR) {
    }
    if (count < 0) {
        const int error = errno;
        close(file);
        Fail(path, error);
    }
    return static_cast<std::size_t>(count);
}

} // namespace

std::optional<std::string> Read(const std::string& path) {
    const int file = Open(path, O_RDONLY);
    if (file < 0)
        return std::nullopt;
    std::string content;
    char buffer[1 << 16];
    const auto step = [&] { return read(file, buffer, sizeof buffer); };
    while (const std::size_t count = Transfer(file, path, step))
        content.append(buffer, count);
    close(file);
    return content;
}

void Append(const std::string& path, std::string_view text) {
    const int file = Open(path, O_WRONLY | O_APPEND | O_CREAT);
    const auto step = [&] { return write(file, text.data(), text.size()); };
    while (!text.empty())
        text.remove_prefix(Transfer(file, path, step));
    close(file);
}

} // namespace vex::RegularFile
