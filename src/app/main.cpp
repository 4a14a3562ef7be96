#include "app/DesktopGame.h"
#include "engine/storage/Profile.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

int main(int argc, char** argv) {
    using namespace vex;

    std::string profile = Profile::DefaultFolder();
    bool simulator = false;
    CLI::App options("Vexmarch: merge your troops and march on.", "vexmarch");
    options.add_option("--profile", profile, "The folder of the save and the settings");
    options.add_flag("--simulator", simulator, "Open the battle simulator");
    try {
        options.parse(argc, argv);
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
