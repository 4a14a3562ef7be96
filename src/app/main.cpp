#include "app/DesktopGame.h"
#include "engine/platform/Preload.h"
#include "engine/storage/Profile.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace {

/// The largest of the libraries that making the renderer brings in. Where it has another name, as
/// under another release of the software rasteriser, the renderer loads its own as before.
constexpr const char* kRasteriserCompiler = "libLLVM-15.so.1";

} // namespace

int main(int argc, char** argv) {
    using namespace vex;

    std::string profile = Profile::DefaultFolder();
    bool simulator = false;
    CLI::App options("Vexmarch: merge your troops and march on.", "vexmarch");
    options.add_option("--profile", profile, "The folder of the save and the settings");
    options.add_flag("--simulator", simulator, "Open the battle simulator");
    try {
        options.parse(argc, argv);
        // Loaded while the save opens and the video starts, for the renderer to find.
        const Preload rasteriser(kRasteriserCompiler);
        Profile::Open(profile);
        DesktopGame(simulator ? GameRun::kSimulatorScene : GameRun::kFirstScene).Run();
        Profile::Close();
        return 0;
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "vexmarch: {}\n", fault.what());
        return 1;
    }
}
