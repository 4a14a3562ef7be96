/*
 * Turns the command line into a Driver::Options, sets up the process-wide clock, screen size and
 * profile, and then lets a Driver run the script. The two parsers check the text of --clock and
 * --size only after CLI11 has accepted the whole line. The Driver's status becomes the exit code,
 * while an exception that reaches main is printed and gives 1.
 */
#include "drive/Driver.h"
#include "drive/Failure.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/platform/Heap.h"
#include "engine/render/Screen.h"
#include "engine/storage/Profile.h"

#include <CLI/CLI.hpp>

#include <ctime>

namespace vex {
namespace {

// Reads the text as UTC and returns microseconds since 1970, so 1970-01-01T00:00:01 gives 1000000.
std::int64_t ParseClock(const std::string& text) {
    std::tm moment{};
    const char* rest = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &moment);
    // timegm rewrites its argument, so it gets a copy: 2030-02-30 comes back as 2 March, and 30
    // against 2 shows the change.
    std::tm normalised = moment;
    // The rest is null on a mismatch and points at any text left over, so both end as -1.
    const std::time_t seconds = rest && !*rest ? timegm(&normalised) : -1;
    // A day that the month lacks would silently become one of the next month.
    if (seconds == -1 || normalised.tm_mday != moment.tm_mday || normalised.tm_mon != moment.tm_mon)
        Fail("--clock takes a time such as 2030-03-12T12:00:00");
    return std::int64_t{seconds} * 1'000'000;
}

Vec2 ParseSize(const std::string& text) {
    constexpr int smallest = 16;
    constexpr int largest = 8192;
    const Words sides = Split(text, 'x');
    // A side that is no number becomes 0 and falls to the range check below.
    const int width = ParseInt(sides.front()).value_or(0);
    const int height = ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < smallest ||
        std::max(width, height) > largest)
        Fail("--size takes a size such as 1280x720");
    return {width, height};
}

} // namespace
} // namespace vex

int main(int argc, char** argv) {
    using namespace vex;
    // Presets are saved before the window is made, which is where the game makes the one heap: the
    // save's thread would keep a heap of its own from its first write, 10 to 15 MB more at the
    // peak.
    ShareOneHeap();

    Driver::Options run{.scene = GameRun::kFirstScene, .arguments = argv};
    std::string profile;
    std::string clock;
    std::string size = "1280x720";
    CLI::App options("Plays Vexmarch without a window, one command a line.", "vexmarch-drive");
    // A repeated option takes its last value. Options copy these defaults when added, so this
    // comes first.
    options.option_defaults()->take_last();
    options.add_option("--profile", profile, "The folder of the save and the settings")->required();
    options.add_option("--seed", run.seed, "The seed of all chance");
    options.add_option("--clock", clock, "The time at the start, such as 2030-03-12T12:00:00");
    options.add_option("--size", size, "The window's size")->capture_default_str();
    options.add_option("--scene", run.scene, "The scene to start on, or \"none\"");
    options.add_flag_callback(
        "--simulator", [&] { run.scene = GameRun::kSimulatorScene; }, "Open the battle simulator");
    options.add_option("script", run.script, "The file of commands; else standard input");
    try {
        options.parse(argc, argv);
        if (run.scene == "none")
            run.scene.clear();
        WallClock::Set(clock.empty() ? WallClock::UnixMicroseconds() : ParseClock(clock));
        Screen::SetSize(ParseSize(size));
        Profile::Open(profile);
        // The temporary Driver is destroyed at the end of this statement, before the profile
        // closes.
        const int status = Driver(run).Run();
        Profile::Close();
        return status;
    } catch (const CLI::Success& help) {
        // --help arrives here as an exception. This handler must precede the next, whose type is a
        // base of CLI::Success.
        return options.exit(help);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "vexmarch-drive: {}\n", fault.what());
        return 1;
    }
}
