/*
 * Drives a whole game run through minimising and closing, and reads the order of a component's
 * hooks from a journal. The saved count is read from a reopened profile, which shows that closing
 * wrote it.
 */
#include "app/GameRun.h"

#include "engine/scene/Component.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Store.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <optional>

namespace vex {
namespace {

// Global, because the component is destroyed with the run and its last notes are read afterwards.
std::string journal;

/// Notes its last hooks, and saves when the game goes to the background as the game's own do.
class LastHooks : public Component {
    void OnApplicationPause(bool paused) override {
        journal += paused ? "pause " : "resume ";
        // Adds 1 for a pause and 0 for a resume.
        Store::SetInt("paused", Store::GetInt("paused") + paused);
    }
    void OnDisabled() override { journal += "disable "; }
    void OnDestroyed() override { journal += "destroy "; }
};
VEX_COMPONENT(LastHooks);

class GameRunTest : public EngineTest {
protected:
    GameRunTest() {
        journal.clear();
        Profile::Open(folder.Path());
        run.emplace("", 1);
        Spawn(R"({"LastHooks": {}})");
    }

    TempFolder folder;
    // Optional, so that the test can end the run halfway; declared after the folder, so it also
    // goes first.
    std::optional<GameRun> run;
};

TEST_F(GameRunTest, OnlyMinimisingPausesAndClosingPausesDisablesDestroysAndSaves) {
    run->SetBackground(false);
    EXPECT_EQ(journal, "") << "no pause at start-up";
    run->SetBackground(true);
    // A repeated call must not pause again.
    run->SetBackground(true);
    run->SetBackground(false);
    EXPECT_EQ(std::exchange(journal, ""), "pause resume ");

    run.reset();
    EXPECT_EQ(journal, "pause disable destroy ");
    Profile::Open(folder.Path());
    // One pause from minimising and one from closing.
    EXPECT_EQ(Store::GetInt("paused"), 2);
}

} // namespace
} // namespace vex
